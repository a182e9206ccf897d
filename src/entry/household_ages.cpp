#include "entry/household_ages.h"

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

#include "engine/household_rows.h"
#include "engine/plan_household.h"
#include "plan/digits.h"
#include "plan/input_limits.h"
#include "plan/rounding.h"
#include "text/number_text.h"

namespace velmora {
namespace {

// The fields and words of one person.
struct PersonFields {
  Person person;
  int16_t PlanInputs::*age;
  int16_t PlanInputs::*startYears;
  int16_t PlanInputs::*startMonths;
  int16_t PlanInputs::*life;
  std::optional<BirthDate> PlanInputs::*birth;
  std::optional<Month> PlanInputs::*started;
  InputLimit notStarted;
  InputLimit receiving;
  InputLimit start;
  std::string_view ageName;
  std::string_view birthName;
  std::string_view receivingRow;
};

constexpr PersonFields kWorker{Person::kWorker,
                               &PlanInputs::currentAge,
                               &PlanInputs::retirementAge,
                               &PlanInputs::retirementMonths,
                               &PlanInputs::lifeExpectancy,
                               &PlanInputs::birthDate,
                               &PlanInputs::started,
                               kInputLimits.currentAgeNotStarted,
                               kInputLimits.currentAgeStarted,
                               kInputLimits.retirementAge,
                               "Age",
                               "the date of birth",
                               "Already receiving since"};

constexpr PersonFields kSpouse{Person::kSpouse,
                               &PlanInputs::spouseAge,
                               &PlanInputs::spouseRetirementAge,
                               &PlanInputs::spouseRetirementMonths,
                               &PlanInputs::spouseLifeExpectancy,
                               &PlanInputs::spouseBirthDate,
                               &PlanInputs::spouseStarted,
                               kInputLimits.spouseAgeNotStarted,
                               kInputLimits.spouseAgeStarted,
                               kInputLimits.spouseRetirementAge,
                               "The spouse's age",
                               "the spouse's date of birth",
                               "Spouse receiving since"};

const PersonFields& FieldsOf(Person person) {
  return person == Person::kWorker ? kWorker : kSpouse;
}

int WholeYears(double limit) {
  return static_cast<int>(limit);
}

// Typing 0 takes a date of birth or a month already received out again.
constexpr std::string_view kNone = "0";

Month Today(const AgeEntryContext& at) {
  return TodayMonth(at.clock, at.law.currentYear);
}

BirthDate BirthOf(const PlanInputs& in, const PersonFields& p, const BenefitLaw& law) {
  return p.person == Person::kWorker ? WorkerBirthDate(in, law) : SpouseBirthDate(in, law);
}

// The first month a benefit can be paid, at the first claim age throughout.
Month FirstBenefitMonth(const BirthDate& birth, const BenefitLaw& law) {
  return FirstMonthThroughout(birth, law.firstClaimAge);
}

// A benefit already received must have started once the person could be paid one.
AgeMessage StartedTooEarly(const PlanInputs& in, const PersonFields& p, const BirthDate& birth,
                           const BenefitLaw& law, std::string_view change) {
  const std::optional<Month>& started = in.*p.started;
  const Month first = FirstBenefitMonth(birth, law);
  if (!started || *started >= first) return std::nullopt;
  return std::string(p.receivingRow) + " " + MonthText(*started) + " is before " +
         MonthName(first) + ", the first month in which a benefit can be paid then: change " +
         std::string(change) + ".";
}

bool Married(const PlanInputs& in) {
  return in.spouseAge > 0;
}

// Why an age is not one the person can have: above the highest, above the last start
// age for one who does not receive a benefit yet, or below the lowest. The subject is
// "Age 75" or how the age came about.
AgeMessage AgeRangeProblem(const std::string& subject, int age, const PlanInputs& in,
                           const PersonFields& p) {
  if (age > p.receiving.high)
    return subject + " is above " + ShortestText(p.receiving.high) +
           ", the highest age the program takes.";
  if (!(in.*p.started) && age > p.notStarted.high)
    return subject + " is above " + ShortestText(p.notStarted.high) +
           ", the last age at which a benefit can start. For a benefit already received, "
           "first enter the month it started (" +
           std::string(p.receivingRow) + ").";
  if (age < p.notStarted.low)
    return subject + " is below " + ShortestText(p.notStarted.low) +
           ", the lowest age the program takes.";
  return std::nullopt;
}

// A start that falls before today's month is taken as today's month: the age reached
// then, but never past the last start age.
void KeepStartFromToday(PlanInputs& in, const PersonFields& p, const AgeEntryContext& at) {
  const int ageToday = Today(at) - MonthOfAttaining(BirthOf(in, p, at.law), 0);
  const int start = 12 * in.*p.startYears + in.*p.startMonths;
  if (start >= ageToday) return;
  const int kept = std::min(ageToday, 12 * WholeYears(p.start.high));
  in.*p.startYears = static_cast<int16_t>(kept / 12);
  in.*p.startMonths = static_cast<int16_t>(kept % 12);
}

// The other ages follow a new age: the life expectancy stays above it where it can, and
// the start stays no earlier than today.
void FollowAge(PlanInputs& in, const PersonFields& p, const AgeEntryContext& at) {
  const int lastLife = WholeYears(kInputLimits.lifeExpectancy.high);
  if (in.*p.life <= in.*p.age) in.*p.life = static_cast<int16_t>(std::min(in.*p.age + 1, lastLife));
  KeepStartFromToday(in, p, at);
  if (Married(in)) in.ageDifference = static_cast<int16_t>(in.currentAge - in.spouseAge);
}

// Stores an age the limits and the date of birth allow.
void StoreAge(PlanInputs& in, const PersonFields& p, int age, const AgeEntryContext& at) {
  if (p.person == Person::kSpouse && !Married(in)) GiveSpouseDefaults(in);
  in.*p.age = static_cast<int16_t>(age);
  FollowAge(in, p, at);
}

std::string Capitalised(std::string_view text) {
  std::string s(text);
  if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
  return s;
}

// A reason of the month and date readers either goes on from the text ("must be ...",
// "has no month 13 ...") or stands alone ("April 1965 has 30 days, not 31").
std::string Unreadable(std::string_view what, std::string_view typed, const std::string& reason) {
  const bool goesOn = reason.starts_with("must") || reason.starts_with("has");
  return Capitalised(what) + " " + std::string(typed) + (goesOn ? " " : ": ") + reason + ".";
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < text.size()) {
    const size_t begin = text.find_first_not_of(" \t", at);
    if (begin == std::string_view::npos) break;
    const size_t end = std::min(text.find_first_of(" \t", begin), text.size());
    words.push_back(text.substr(begin, end - begin));
    at = end;
  }
  return words;
}

constexpr const char* kStartForm =
    "A start is typed as whole years and months, such as 66 4 for 66 years and 4 months, or "
    "as whole years alone; the months run from 0 to 11.";

}  // namespace

int AgeInYear(const BirthDate& birth, const BenefitLaw& law) {
  return law.currentYear - TableBirthYear(birth);
}

void GiveSpouseDefaults(PlanInputs& in) {
  if (in.spouseRetirementAge == 0)
    in.spouseRetirementAge =
        static_cast<int16_t>(WholeYears(kInputLimits.spouseRetirementAge.high));
  if (in.spouseLifeExpectancy == 0)
    in.spouseLifeExpectancy =
        static_cast<int16_t>(WholeYears(kInputLimits.spouseLifeExpectancy.high));
}

void RecordNotMarried(PlanInputs& in) {
  in.spouseAge = in.spouseRetirementAge = in.spouseLifeExpectancy = in.ageDifference = 0;
  in.spouseOwnBenefit = 0;
  in.spouseRetirementMonths = 0;
  in.spouseBirthDate.reset();
  in.spouseStarted.reset();
}

AgeMessage EnterHouseholdAge(PlanInputs& in, Person person, double typed,
                             const AgeEntryContext& at) {
  const PersonFields& p = FieldsOf(person);
  const double years = TruncateTowardZero(typed);
  // As on the 1994 screen: a spouse's age below the lowest means not married, and a
  // current age must be typed above the lowest one kept.
  if (person == Person::kSpouse && typed < p.notStarted.low) {
    RecordNotMarried(in);
    return std::nullopt;
  }
  if (person == Person::kWorker && !(typed > p.notStarted.low)) return std::nullopt;
  if (!std::isfinite(years)) return std::nullopt;
  const std::string subject = std::string(p.ageName) + " " + ShortestText(years);
  // An age beyond every limit counts as one past the highest; the message names it as typed.
  const int age = WholeYears(std::min(years, p.receiving.high + 1));
  if (AgeMessage problem = AgeRangeProblem(subject, age, in, p)) return problem;
  if (const std::optional<BirthDate>& birth = in.*p.birth) {
    const int born = AgeInYear(*birth, at.law);
    if (born != age)
      return subject + " does not agree with " + std::string(p.birthName) + " " +
             BirthDateText(*birth) + " (" + std::to_string(born) + " in " +
             std::to_string(at.law.currentYear) +
             "): change the age or the date.|Enter 0 as the date to go by the age alone.";
  }
  const BirthDate birth = (in.*p.birth).value_or(BirthDateOfAge(at.law.currentYear, age));
  if (AgeMessage problem = StartedTooEarly(in, p, birth, at.law, "that month or the age"))
    return problem;
  StoreAge(in, p, age, at);
  return std::nullopt;
}

AgeMessage EnterStart(PlanInputs& in, Person person, std::string_view typed,
                      const AgeEntryContext& at) {
  const PersonFields& p = FieldsOf(person);
  if (person == Person::kSpouse && !Married(in)) return std::nullopt;
  const std::vector<std::string_view> words = Words(typed);
  if (words.empty() || words.size() > 2) return kStartForm;
  const std::optional<int> years = DigitsValue(words[0]);
  const std::optional<int> months = words.size() == 2 ? DigitsValue(words[1]) : 0;
  if (!years || !months || !Within(kInputLimits.retirementMonths, *months)) return kStartForm;
  if (!Within(p.start, *years) || (*years == p.start.high && *months > 0))
    return "A start must lie from " + ShortestText(p.start.low) + " to " +
           ShortestText(p.start.high) + " and 0 months.";
  if (*years >= in.*p.life)
    return "A start at " + std::to_string(*years) + " must come before the life expectancy, " +
           std::to_string(in.*p.life) + ".";
  in.*p.startYears = static_cast<int16_t>(*years);
  in.*p.startMonths = static_cast<int16_t>(*months);
  KeepStartFromToday(in, p, at);
  return std::nullopt;
}

AgeMessage EnterBirthDate(PlanInputs& in, Person person, std::string_view typed,
                          const AgeEntryContext& at) {
  const PersonFields& p = FieldsOf(person);
  if (typed == kNone) {
    in.*p.birth = std::nullopt;
    return std::nullopt;
  }
  const std::variant<BirthDate, std::string> read = ParseBirthDate(typed);
  if (const std::string* reason = std::get_if<std::string>(&read))
    return Unreadable(p.birthName, typed, *reason);
  const BirthDate birth = std::get<BirthDate>(read);
  const int age = AgeInYear(birth, at.law);
  const std::string subject = Capitalised(p.birthName) + " " + BirthDateText(birth) +
                              " gives age " + std::to_string(age) + " in " +
                              std::to_string(at.law.currentYear) + ", which";
  if (AgeMessage problem = AgeRangeProblem(subject, age, in, p)) return problem;
  if (AgeMessage problem = StartedTooEarly(in, p, birth, at.law, "that month or the date"))
    return problem;
  in.*p.birth = birth;
  StoreAge(in, p, age, at);
  return std::nullopt;
}

AgeMessage EnterReceivingSince(PlanInputs& in, Person person, std::string_view typed,
                               const AgeEntryContext& at) {
  const PersonFields& p = FieldsOf(person);
  if (person == Person::kSpouse && !Married(in)) return std::nullopt;
  if (typed == kNone) {
    if (in.*p.age > p.notStarted.high)
      return std::string(p.ageName) + " " + std::to_string(in.*p.age) + " is above " +
             ShortestText(p.notStarted.high) +
             ", the last age at which a benefit can start: change the age first.";
    in.*p.started = std::nullopt;
    return std::nullopt;
  }
  const std::variant<Month, std::string> read = ParseMonth(typed);
  if (const std::string* reason = std::get_if<std::string>(&read))
    return Unreadable(p.receivingRow, typed, *reason);
  const Month month = std::get<Month>(read);
  const std::string subject = std::string(p.receivingRow) + " " + MonthText(month);
  if (month >= Today(at))
    return subject + " must be a month before " + MonthName(Today(at)) +
           ", today's month. A benefit that starts from today on is the start age.";
  if (const std::optional<BirthDate>& birth = in.*p.birth) {
    if (month < FirstBenefitMonth(*birth, at.law))
      return subject + " is before " + MonthName(FirstBenefitMonth(*birth, at.law)) +
             ", the first month in which a benefit can be paid at " + std::string(p.birthName) +
             " " + BirthDateText(*birth) + ": change the month or the date.";
    in.*p.started = month;
    return std::nullopt;
  }
  // One known by the age alone is at least as old as a benefit received then requires.
  int age = in.*p.age;
  const int highest = WholeYears(p.receiving.high);
  while (age < highest &&
         month < FirstBenefitMonth(BirthDateOfAge(at.law.currentYear, age), at.law))
    ++age;
  const Month first = FirstBenefitMonth(BirthDateOfAge(at.law.currentYear, age), at.law);
  if (month < first)
    return subject + " is before " + MonthName(first) +
           ", the first month in which a benefit can be paid at the highest age the program "
           "takes, " +
           std::to_string(highest) + ".";
  in.*p.started = month;
  if (age == in.*p.age) return std::nullopt;
  StoreAge(in, p, age, at);
  return std::string(p.ageName) + " is raised to " + std::to_string(age) +
         ", the youngest at which a benefit can be paid in " + MonthName(month) + ".";
}

std::string StartText(const Plan& plan, Person person, const AgeEntryContext& at) {
  const PlanInputs& in = plan.inputs;
  const PersonFields& p = FieldsOf(person);
  std::string text = text::NumberText(in.*p.startYears);
  if (person == Person::kSpouse && !Married(in)) return text;
  const std::string months = std::to_string(in.*p.startMonths);
  text += std::string(3 - months.size(), ' ') + months + " = ";
  const HouseholdStarts starts = StartsOf(HouseholdOf(plan, at.law, at.clock));
  const Month month = starts.option[person == Person::kWorker ? 0 : 1];
  text += MonthName(month);
  if (in.*p.started) return text + ", started";
  return month == Today(at) ? text + ", now" : text;
}

}  // namespace velmora
