#include "cli/record_person.h"

namespace velmora {

const PersonFields& FieldsOf(Person person) {
  static const PersonFields worker{&PlanInputs::currentAge, "currentAge", kInputLimits.currentAge,
                                   "current ages"};
  static const PersonFields spouse{&PlanInputs::spouseAge, "spouseAge", kInputLimits.spouseAge,
                                   "spouse's ages"};
  return person == Person::kWorker ? worker : spouse;
}

}  // namespace velmora
