#pragma once
// How long a person of a given age lives, by the life table: the chance of each last
// year of life, and of being alive at the start of each later age.

#include <vector>

#include "plan/life_table.h"

namespace velmora {

class LifetimeOdds {
 public:
  // A person of the given sex (known), born in birthYear as the tables count it, and of
  // the current age (0 to the table's last age), who has lived to the start of the year
  // of that age.
  LifetimeOdds(LifeTableKind table, Sex sex, int birthYear, int currentAge, double mortality);

  int FirstLife() const { return currentAge_; }
  static constexpr int LastLife() { return kLifeTableLastAge; }

  // The chance that the year of this age is the last of life; 0 outside the lifetimes.
  double LastYear(int age) const;

  // The chance of being alive at the start of the year of this age: 1 up to the current
  // age, 0 past the table's last age.
  double AliveAt(int age) const;

 private:
  int currentAge_;
  std::vector<double> lastYear_;  // from the current age to the table's last age
  std::vector<double> alive_;     // from the current age to one past the table's last age
};

}  // namespace velmora
