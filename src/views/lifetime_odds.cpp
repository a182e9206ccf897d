#include "views/lifetime_odds.h"

#include <algorithm>

namespace velmora {

LifetimeOdds::LifetimeOdds(LifeTableKind table, Sex sex, int birthYear, int currentAge,
                           double mortality)
    : currentAge_(currentAge) {
  alive_.push_back(1);
  for (int age = currentAge; age < kLifeTableLastAge; ++age) {
    const double dies = std::min(1.0, mortality * DeathProbability(table, sex, birthYear, age));
    lastYear_.push_back(alive_.back() * dies);
    alive_.push_back(alive_.back() * (1 - dies));
  }
  // The table ends: whoever reaches its last year dies in it.
  lastYear_.push_back(alive_.back());
  alive_.push_back(0);
}

double LifetimeOdds::LastYear(int age) const {
  if (age < currentAge_ || age > kLifeTableLastAge) return 0;
  return lastYear_[age - currentAge_];
}

double LifetimeOdds::AliveAt(int age) const {
  if (age <= currentAge_) return 1;
  if (age > kLifeTableLastAge + 1) return 0;
  return alive_[age - currentAge_];
}

}  // namespace velmora
