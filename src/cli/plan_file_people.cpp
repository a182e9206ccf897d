#include "cli/plan_file_people.h"

#include <optional>
#include <variant>

#include "cli/plan_file_values.h"
#include "plan/clock.h"

namespace velmora {
namespace {

using nlohmann::json;

const json* Given(const json& document, const std::string& key) {
  const auto found = document.find(key);
  return found == document.end() ? nullptr : &*found;
}

// A date or a month in its text form, read by parse; what is not one is refused with the
// reason parse gives (what names the kind: "a date").
template <typename T>
T TextValue(const json& value, const std::string& field,
            std::variant<T, std::string> (*parse)(std::string_view), const char* what) {
  const std::variant<T, std::string> read =
      parse(value.is_string() ? value.get_ref<const std::string&>() : std::string());
  const std::string* reason = std::get_if<std::string>(&read);
  if (reason == nullptr) return std::get<T>(read);
  if (reason->starts_with("must")) Refuse(field, *reason + ", not " + Shown(value));
  if (reason->starts_with("has")) Refuse(field, Shown(value) + " " + *reason);
  Refuse(field, Shown(value) + " is not " + what + ": " + *reason);
}

const Person kPeople[] = {Person::kWorker, Person::kSpouse};

void ReadStarted(PlanInputs& in, const json& document, Person person,
                 const std::string& rulesSource) {
  const PersonFields& fields = FieldsOf(person);
  const json* given = Given(document, fields.startedName);
  if (!given) return;
  RequireCurrentLaw(in, fields.startedName, rulesSource);
  in.*fields.started = TextValue<Month>(*given, fields.startedName, ParseMonth, "a month");
}

// The age the plan gives; a spouseAge of 0, a single worker's as every saved plan writes
// it, gives none, so that a spouse's date of birth gives the spouse.
std::optional<int> GivenAge(PlanInputs& in, const json& document, Person person) {
  const PersonFields& fields = FieldsOf(person);
  const json* given = Given(document, fields.ageName);
  if (!given) return std::nullopt;
  const InputLimit& limit = AgeLimitOf(in, person);
  const double low = person == Person::kSpouse ? 0 : limit.low;
  const int16_t age = Whole(*given, fields.ageName, low, limit.high, AgeLimitNote(in, person));
  in.*fields.age = age;
  if (age == 0) return std::nullopt;
  return age;
}

// The person's date of birth: the plan's, else the record's; both must be the same day.
std::optional<PersonBirth> BirthOf(const PlanInputs& in, const json& document, Person person,
                                   const RecordBirths& births, const std::string& rulesSource) {
  const PersonFields& fields = FieldsOf(person);
  std::optional<PersonBirth> birth;
  if (const json* given = Given(document, fields.birthName)) {
    RequireCurrentLaw(in, fields.birthName, rulesSource);
    birth =
        PlanBirth(TextValue<BirthDate>(*given, fields.birthName, ParseBirthDate, "a date"), person);
  }
  // Under the rules of 1994 a record is refused on its own.
  if (!IsCurrentLaw(in.rules)) return birth;
  for (const RecordBirth& recorded : births) {
    if (recorded.person != person) continue;
    const PersonBirth fromRecord = RecordedBirth(recorded);
    if (!birth) return fromRecord;
    if (BirthDateText(birth->date) != BirthDateText(recorded.date))
      Refuse(fields.birthName, BirthDateText(birth->date) + " does not agree with " +
                                   fromRecord.named + "; change " + fields.birthName +
                                   " or leave it out");
  }
  return birth;
}

// The date of birth the household takes: the plan's, or 2 January of the year of the age.
BirthDate HouseholdBirth(const PlanInputs& in, Person person) {
  const PersonFields& fields = FieldsOf(person);
  return (in.*fields.birth).value_or(BirthDateOfAge(in.currentYear, in.*fields.age));
}

std::string Described(const PlanInputs& in, Person person) {
  const PersonFields& fields = FieldsOf(person);
  const std::string born = in.*fields.birth
                               ? "born " + BirthDateText(*(in.*fields.birth))
                               : fields.ageName + " " + std::to_string(in.*fields.age) + " in " +
                                     std::to_string(in.currentYear);
  return fields.who + " (" + born + ")";
}

// A benefit already received started in a month before today's in which the person was 62
// throughout, the first month an own benefit can be paid.
void CheckStarted(const PlanInputs& in, Person person) {
  const PersonFields& fields = FieldsOf(person);
  const std::optional<Month>& started = in.*fields.started;
  if (!started) return;
  const Month today = TodayMonth(ClockOfRun(), in.currentYear);
  const Month first = FirstMonthThroughout(HouseholdBirth(in, person), 62);
  if (first >= today)
    Refuse(fields.startedName, "must be before today's month (" + MonthName(today) + "), and " +
                                   Described(in, person) + " is first 62 throughout in " +
                                   MonthName(first));
  if (*started < first || *started >= today)
    Refuse(fields.startedName,
           "must be a month from " + MonthName(first) + ", the first in which " +
               Described(in, person) + " is 62 throughout, to " + MonthName(today - 1) +
               ", the month before today's, not \"" + MonthText(*started) + "\"");
}

}  // namespace

void ReadPeople(Plan& plan, const json& document, const RecordBirths& births,
                const std::string& rulesSource) {
  PlanInputs& in = plan.inputs;
  for (const Person person : kPeople) {
    const PersonFields& fields = FieldsOf(person);
    ReadStarted(in, document, person, rulesSource);
    const std::optional<int> age = GivenAge(in, document, person);
    const std::optional<PersonBirth> birth = BirthOf(in, document, person, births, rulesSource);
    if (!birth) continue;
    if (const std::optional<std::string> problem = TakeBirth(in, person, *birth, age))
      Refuse(fields.ageName, *problem);
  }
  if (in.spouseAge == 0 && in.spouseStarted) RefuseWithoutSpouse("spouseStarted");
  for (const Person person : kPeople) CheckStarted(in, person);
}

}  // namespace velmora
