#pragma once
// The instruction pages of current law are written once for every year: their texts name
// the figures of a year as {year}, {earningsExempt}, {standardSingle} and so on, and a
// page is shown with the figures of the plan's own rule set filled in.

#include <string>
#include <string_view>
#include <vector>

#include "instructions/instruction_page.h"
#include "plan/rule_set.h"

namespace velmora {

// The text with every {name} of a figure replaced by that figure of the rule set, which
// must be one of current law. A name it does not know stays as it stands.
std::string FillFigures(std::string_view text, const RuleSetData& rules);

// A page of current law with the figures of one rule set; it owns the texts its screens
// show, so it stays where it was made.
class FilledPage {
 public:
  FilledPage(const InstructionPage& page, const RuleSetData& rules);
  FilledPage(const FilledPage&) = delete;
  FilledPage& operator=(const FilledPage&) = delete;

  const InstructionPage& page() const { return page_; }

 private:
  std::vector<std::string> texts_;
  std::vector<InstructionScreen> screens_;
  InstructionPage page_;
};

}  // namespace velmora
