#include "plan/life_table.h"

namespace velmora {

const LifeTable& LifeTableOf(LifeTableKind kind, int birthYear) {
  return kind == LifeTableKind::kCohort ? CohortLifeTable2025(birthYear) : LifeTable2023();
}

double DeathProbability(LifeTableKind kind, Sex sex, int birthYear, int age) {
  return LifeTableOf(kind, birthYear).DeathProbability(sex, age);
}

}  // namespace velmora
