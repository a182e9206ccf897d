#include "plan/life_table.h"

namespace velmora {

// The cohort tables are not yet built in: every birth year takes the period table.
double DeathProbability(LifeTableKind /*kind*/, Sex sex, int /*birthYear*/, int age) {
  return LifeTable2023().DeathProbability(sex, age);
}

}  // namespace velmora
