#pragma once
// The ages of the Age Data screen under current law, for either person: a date of birth
// that gives the age reached in today's year, a start in years and months that is never
// before today's month, and the month of a benefit already received. Each entry is taken,
// ignored as the 1994 screen ignores an age out of range, or refused with a message that
// says what to change.

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "plan/benefit_law.h"
#include "plan/plan.h"

namespace velmora {

enum class Person { kWorker, kSpouse };

// What the screen holds while it is open: the law of the plan and today's month.
struct AgeEntryContext {
  const BenefitLaw& law;
  std::time_t clock;
};

// The message of a refused entry; nothing when the entry was taken or ignored.
using AgeMessage = std::optional<std::string>;

AgeMessage EnterHouseholdAge(PlanInputs& in, Person person, double typed,
                             const AgeEntryContext& at);
AgeMessage EnterStart(PlanInputs& in, Person person, std::string_view typed,
                      const AgeEntryContext& at);
AgeMessage EnterBirthDate(PlanInputs& in, Person person, std::string_view typed,
                          const AgeEntryContext& at);
AgeMessage EnterReceivingSince(PlanInputs& in, Person person, std::string_view typed,
                               const AgeEntryContext& at);

// The start as the row shows it: " 66  4   = November 2028", with ", now" when that is
// today's month and ", started" for a benefit already received.
std::string StartText(const Plan& plan, Person person, const AgeEntryContext& at);

// A person's age reached in the year of the law, from the date of birth.
int AgeInYear(const BirthDate& birth, const BenefitLaw& law);

// A spouse's start and life expectancy are the latest of each until entered.
void GiveSpouseDefaults(PlanInputs& in);

// The spouse's ages, start, date of birth and benefit go when the worker is not married.
void RecordNotMarried(PlanInputs& in);

}  // namespace velmora
