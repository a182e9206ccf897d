#include "instructions/current_law_page.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "plan/benefit_law.h"
#include "plan/tax_law.h"

namespace velmora {
namespace {

// "$16,100": whole dollars with a comma between thousands.
std::string Dollars(double amount) {
  std::string digits = std::to_string(static_cast<long long>(std::llround(amount)));
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return "$" + digits;
}

// "6%" for 0.06.
std::string Percent(double share) {
  return std::to_string(std::llround(share * 100)) + "%";
}

std::string CountWord(int count) {
  static const char* const kWords[] = {"no",    "one",   "two",  "three", "four",   "five",  "six",
                                       "seven", "eight", "nine", "ten",   "eleven", "twelve"};
  if (count < 0 || count > 12) return std::to_string(count);
  return kWords[count];
}

using Figures = std::map<std::string, std::string, std::less<>>;

// The current ages the input screens take run from 20 to 65.
Figures FiguresOf(const RuleSetData& rules) {
  const BenefitLaw& benefits = *rules.currentBenefitLaw;
  const TaxLaw& tax = *rules.taxLaw;
  return {
      {"year", std::string(rules.name)},
      {"earningsExempt", Dollars(benefits.earningsExempt)},
      {"firstThresholdSingle", Dollars(tax.single.firstThreshold)},
      {"firstThresholdJoint", Dollars(tax.joint.firstThreshold)},
      {"secondThresholdSingle", Dollars(tax.single.secondThreshold)},
      {"secondThresholdJoint", Dollars(tax.joint.secondThreshold)},
      {"standardSingle", Dollars(tax.single.standardDeduction)},
      {"standardJoint", Dollars(tax.joint.standardDeduction)},
      {"extraSingle", Dollars(tax.single.extraDeduction)},
      {"extraJoint", Dollars(tax.joint.extraDeduction)},
      {"olderAge", std::to_string(tax.olderAge)},
      {"seniorFirstYear", std::to_string(tax.seniorFirstYear)},
      {"seniorLastYear", std::to_string(tax.seniorLastYear)},
      {"seniorDeduction", Dollars(tax.single.seniorDeduction)},
      {"seniorPhaseOutRate", Percent(tax.seniorPhaseOutRate)},
      {"seniorPhaseOutSingle", Dollars(tax.single.seniorPhaseOutStart)},
      {"seniorPhaseOutJoint", Dollars(tax.joint.seniorPhaseOutStart)},
      {"bracketCount", CountWord(tax.single.bracketCount)},
      {"lowestRate", Percent(tax.bracketRates[0])},
      {"highestRate", Percent(tax.bracketRates[tax.single.bracketCount - 1])},
  };
}

}  // namespace

std::string FillFigures(std::string_view text, const RuleSetData& rules) {
  const Figures figures = FiguresOf(rules);
  std::string filled;
  size_t from = 0;
  while (from < text.size()) {
    const size_t open = text.find('{', from);
    const size_t close = open == std::string_view::npos ? open : text.find('}', open);
    if (close == std::string_view::npos) break;
    filled.append(text.substr(from, open - from));
    const auto figure = figures.find(text.substr(open + 1, close - open - 1));
    if (figure != figures.end()) {
      filled.append(figure->second);
    } else {
      filled.append(text.substr(open, close - open + 1));
    }
    from = close + 1;
  }
  filled.append(text.substr(std::min(from, text.size())));
  return filled;
}

FilledPage::FilledPage(const InstructionPage& page, const RuleSetData& rules)
    : page_{{}, page.showsMouseAtEnd} {
  texts_.reserve(page.screens.size());
  for (const InstructionScreen& screen : page.screens) {
    texts_.push_back(FillFigures(screen.text, rules));
  }
  for (size_t i = 0; i < page.screens.size(); ++i) {
    InstructionScreen screen = page.screens[i];
    screen.text = texts_[i];
    screens_.push_back(screen);
  }
  page_.screens = screens_;
}

}  // namespace velmora
