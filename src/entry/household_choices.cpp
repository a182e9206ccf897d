#include "entry/household_choices.h"

#include <cctype>
#include <optional>
#include <string_view>

#include "entry/screen_output.h"
#include "entry/typed_number.h"
#include "plan/benefit_cut.h"
#include "plan/input_limits.h"
#include "ui/entry_box.h"

namespace velmora {
namespace {

constexpr int16_t kLabelCol = 2;
constexpr int16_t kKeyCol = 51;

std::string SurvivorStartText(SurvivorStart start) {
  return start == SurvivorStart::kEarly ? "early, reduced for age" : "at full retirement age";
}

std::string BenefitCutText(const std::optional<BenefitCut>& cut) {
  if (!cut) return "none";
  return "from year " + std::to_string(cut->year) + " by " + ShortestText(cut->percent) + " %";
}

// Printed so that the window's last row stays in place, without scrolling.
void ShowChoice(ui::Kit& kit, int16_t row, std::string_view label, const std::string& value,
                std::string_view key) {
  std::string line = std::string(label) + value;
  line.resize(kKeyCol - kLabelCol, ' ');
  PrintAt(kit, row, kLabelCol, line + std::string(key), -1);
}

bool AsksSurvivorStart(const PlanInputs& in) {
  return in.spouseAge > 0;
}

// The entry box of the Social Security screen, as wide as that screen's others of current
// law; its caption names the choice and its value now.
std::string ReadChoice(Session& s, const std::string& caption) {
  return ui::ReadNamedEntry(s.kit, 16, 17, 69, caption);
}

std::string Lowered(std::string_view typed) {
  const size_t first = typed.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  std::string word(typed.substr(first, typed.find_last_not_of(' ') - first + 1));
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return word;
}

std::optional<SurvivorStart> SurvivorStartOf(std::string_view typed) {
  const std::string word = Lowered(typed);
  if (word == "e" || word == "early") return SurvivorStart::kEarly;
  if (word == "f" || word == "full") return SurvivorStart::kFull;
  return std::nullopt;
}

std::string EnterSurvivorStart(Session& s) {
  const std::string typed = ReadChoice(
      s, "Survivor starts, now " + SurvivorStartText(s.plan.inputs.survivorStart) + "; E or F");
  if (Lowered(typed).empty()) return {};
  const std::optional<SurvivorStart> start = SurvivorStartOf(typed);
  if (!start) return "Not taken: enter E for early or F for full retirement age.";
  s.plan.inputs.survivorStart = *start;
  DrawHouseholdChoices(s);
  KeepPlan(s);
  return {};
}

// A year, then the percent; an empty year takes the cut away.
std::string EnterBenefitCut(Session& s) {
  PlanInputs& in = s.plan.inputs;
  // Today is always a month of the rule set's own year.
  const InputLimit years = BenefitCutYears(in.currentYear);
  const std::optional<BenefitCut>& now = in.benefitCut;
  const std::string year =
      ReadChoice(s, "Benefit cut from year, now " + (now ? std::to_string(now->year) : "none") +
                        " (empty: no cut)");
  std::optional<BenefitCut> cut;
  if (!Lowered(year).empty()) {
    const std::optional<int> first = TypedWholeNumber(year, years);
    if (!first) return "Not taken: enter a year " + RangeText(years) + ".";
    const std::optional<double> percent = TypedNumber(ReadChoice(
        s, "Benefit cut by percent, now " + (now ? ShortestText(now->percent) : "none")));
    if (!percent || !BenefitCutProblem(BenefitCut{*first, *percent}, in.currentYear).empty())
      return "Not taken: enter a percent " + RangeText(kBenefitCutPercent) + ".";
    cut = BenefitCut{*first, *percent};
  }
  in.benefitCut = cut;
  DrawHouseholdChoices(s);
  KeepPlan(s);
  return {};
}

}  // namespace

void DrawHouseholdChoices(Session& s) {
  const PlanInputs& in = s.plan.inputs;
  if (AsksSurvivorStart(in)) {
    ShowChoice(s.kit, kSurvivorStartRow, "Survivor starts: ", SurvivorStartText(in.survivorStart),
               "(press S)");
  }
  ShowChoice(s.kit, kBenefitCutRow, "Benefit cut: ", BenefitCutText(in.benefitCut), "(press C)");
}

std::optional<std::string> EnterHouseholdChoice(Session& s, int16_t key) {
  const int lowered = std::tolower(key);
  if (lowered == 'c') return EnterBenefitCut(s);
  if (lowered == 's' && AsksSurvivorStart(s.plan.inputs)) return EnterSurvivorStart(s);
  return std::nullopt;
}

}  // namespace velmora
