#include "results/monthly_lines.h"

#include <cstdio>

#include "engine/household_months.h"
#include "engine/plan_household.h"
#include "plan/clock.h"
#include "plan/rule_set.h"
#include "results/start_text.h"
#include "text/number_text.h"
#include "text/text_layout.h"

namespace velmora {
namespace {

constexpr size_t kOwnColumnEnd = 44;
constexpr const char* kNames[kPersons] = {"You", "Spouse"};

std::string Dollars(int64_t dollars) {
  return "$" + text::GroupedNumber(dollars);
}

// The spouse part and the total stand only in a household of two.
std::string TableRow(int persons, const char* caseName, const char* person,
                     const std::string& start, const std::string& own, const std::string& spouse,
                     const std::string& total) {
  char row[kMonthlyLineWidth + 1];
  std::snprintf(row, sizeof row, "%-12s%-8s%-17s%7s%13s%7s", caseName, person, start.c_str(),
                own.c_str(), spouse.c_str(), total.c_str());
  std::string text(row);
  if (persons < 2) text.resize(kOwnColumnEnd);
  return text;
}

void AddCase(std::vector<std::string>& lines, const Household& h, const char* caseName,
             const CaseMonths& c, int persons) {
  const HouseholdPerson* people[kPersons] = {&h.worker, h.spouse ? &*h.spouse : nullptr};
  for (int p = 0; p < persons; ++p) {
    const PersonMonth& paid = c.persons[static_cast<size_t>(p)];
    lines.push_back(TableRow(persons, p == 0 ? caseName : "", kNames[p],
                             StartAgeText(*people[p], paid.start), text::GroupedNumber(paid.own),
                             text::GroupedNumber(paid.spouse),
                             text::GroupedNumber(paid.own + paid.spouse)));
  }
}

// What survivor p receives on the record of the other, who dies first, in each case.
void AddSurvivorSentence(std::vector<std::string>& lines, const Household& h,
                         const HouseholdMonths& months, int p) {
  const HouseholdPerson& deceased = p == 1 ? h.worker : *h.spouse;
  const std::string start = StartAgeText(deceased, months.option.persons[1 - p].start);
  const std::string sentence =
      (p == 1 ? "If you die first, your spouse receives "
              : "If your spouse dies first, you receive ") +
      Dollars(months.option.survivors[static_cast<size_t>(p)]) + " a month with " +
      (p == 1 ? "your" : "your spouse's") + " start at " + start + "; " +
      Dollars(months.base.survivors[static_cast<size_t>(p)]) + " in the BASE CASE.";
  for (std::string& row : text::LayoutText(3, sentence, kMonthlyLineWidth))
    lines.push_back(std::move(row));
}

}  // namespace

std::vector<std::string> MonthlyLines(const Plan& plan) {
  const BenefitLaw* law = RuleSetDataOf(plan.inputs.rules).currentBenefitLaw;
  if (!law) return {};
  const Household h = HouseholdOf(plan, *law, ClockOfRun());
  const HouseholdMonths months = HouseholdMonthsOf(h);
  std::vector<std::string> lines{
      months.persons > 1 ? "Paid a month in today's dollars, once both have started:"
                         : "Paid a month in today's dollars, from the start:",
      TableRow(months.persons, "", "", "Start", "Own", "Spouse part", "Total")};
  AddCase(lines, h, "BASE CASE", months.base, months.persons);
  AddCase(lines, h, "OPTION CASE", months.option, months.persons);
  if (months.persons < 2) return lines;
  lines.emplace_back();
  lines.push_back("After the first death, in " + MonthName(months.firstDeath) + ":");
  AddSurvivorSentence(lines, h, months, 1);
  AddSurvivorSentence(lines, h, months, 0);
  return lines;
}

}  // namespace velmora
