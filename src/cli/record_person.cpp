#include "cli/record_person.h"

namespace velmora {

const PersonFields& FieldsOf(Person person) {
  const InputLimits& limits = kInputLimits;
  static const PersonFields worker{&PlanInputs::currentAge,
                                   &PlanInputs::birthDate,
                                   &PlanInputs::started,
                                   "currentAge",
                                   "birthDate",
                                   "started",
                                   "retirementMonths",
                                   "lifeExpectancy",
                                   limits.currentAge,
                                   limits.currentAgeNotStarted,
                                   limits.currentAgeStarted,
                                   "current ages",
                                   "the worker"};
  static const PersonFields spouse{&PlanInputs::spouseAge,
                                   &PlanInputs::spouseBirthDate,
                                   &PlanInputs::spouseStarted,
                                   "spouseAge",
                                   "spouseBirthDate",
                                   "spouseStarted",
                                   "spouseRetirementMonths",
                                   "spouseLifeExpectancy",
                                   limits.spouseAge,
                                   limits.spouseAgeNotStarted,
                                   limits.spouseAgeStarted,
                                   "spouse's ages",
                                   "the spouse"};
  return person == Person::kWorker ? worker : spouse;
}

const InputLimit& AgeLimitOf(const PlanInputs& in, Person person) {
  const PersonFields& fields = FieldsOf(person);
  if (!IsCurrentLaw(in.rules)) return fields.ageLimit;
  return (in.*fields.started) ? fields.ageStarted : fields.ageNotStarted;
}

std::string AgeLimitNote(const PlanInputs& in, Person person) {
  const PersonFields& fields = FieldsOf(person);
  if (!IsCurrentLaw(in.rules) || in.*fields.started) return "";
  return " (to " + ShortestText(fields.ageStarted.high) +
         " for one who already receives a benefit, with " + fields.startedName + ")";
}

std::string AgeRangeText(const PlanInputs& in, Person person) {
  return RangeText(AgeLimitOf(in, person)) + AgeLimitNote(in, person);
}

}  // namespace velmora
