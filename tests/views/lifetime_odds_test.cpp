// The chances of each lifetime by the life table: the survival anchors of the table's
// own survivors, probabilities that sum to 1 whatever the age and health, and the
// health adjustment taken as a factor on every probability of dying.

#include "views/lifetime_odds.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// By the period table, which is the same for every year of birth.
LifetimeOdds OddsOf(Sex sex, int age, double mortality = 1) {
  return LifetimeOdds(LifeTableKind::kPeriod, sex, 2026 - age, age, mortality);
}

TEST(LifetimeOdds, SurvivalIsThatOfTheTablesSurvivors) {
  // l(85) / l(62) of the table: 49,469 / 89,767 for women, 35,529 / 82,563 for men; the
  // table's l are rounded to whole persons.
  EXPECT_NEAR(OddsOf(Sex::kFemale, 62).AliveAt(85), 49469.0 / 89767, 2e-5);
  EXPECT_NEAR(OddsOf(Sex::kMale, 62).AliveAt(85), 35529.0 / 82563, 2e-5);
  EXPECT_NEAR(OddsOf(Sex::kFemale, 62).AliveAt(85), 0.551, 0.0005);
  EXPECT_NEAR(OddsOf(Sex::kMale, 62).AliveAt(85), 0.430, 0.0005);
  EXPECT_EQ(OddsOf(Sex::kMale, 62).AliveAt(62), 1);
  EXPECT_EQ(OddsOf(Sex::kMale, 62).AliveAt(40), 1);
  EXPECT_EQ(OddsOf(Sex::kMale, 62).AliveAt(121), 0);
}

TEST(LifetimeOdds, LastYearsSumTo1ForEveryAgeAndHealth) {
  for (const Sex sex : {Sex::kFemale, Sex::kMale}) {
    for (const double mortality : {0.25, 0.5, 1.0, 1.7, 4.0}) {
      for (int age = 0; age <= kLifeTableLastAge; ++age) {
        const LifetimeOdds odds = OddsOf(sex, age, mortality);
        double sum = 0;
        for (int life = age; life <= kLifeTableLastAge; ++life) sum += odds.LastYear(life);
        EXPECT_NEAR(sum, 1, 1e-12) << "age " << age << ", mortality " << mortality;
        EXPECT_EQ(odds.LastYear(age - 1), 0);
        EXPECT_EQ(odds.LastYear(kLifeTableLastAge + 1), 0);
      }
    }
  }
}

TEST(LifetimeOdds, HealthAdjustmentMultipliesEveryProbabilityOfDying) {
  // With 4 times the table's q, a man of 62 reaches 90 less often than once in a hundred.
  EXPECT_LT(OddsOf(Sex::kMale, 62, 4).AliveAt(90), 0.01);
  // One year: the chance to die at 62 is the table's q times the factor.
  EXPECT_DOUBLE_EQ(OddsOf(Sex::kFemale, 62, 2).LastYear(62), 2 * 0.008220);
  EXPECT_DOUBLE_EQ(OddsOf(Sex::kFemale, 62, 0.25).AliveAt(63), 1 - 0.25 * 0.008220);
  // Capped at 1: 4 x q(95) of men is above 1, so a man of 95 dies within the year.
  EXPECT_EQ(OddsOf(Sex::kMale, 95, 4).LastYear(95), 1);
  // Whoever reaches the table's last age dies in it.
  EXPECT_EQ(OddsOf(Sex::kMale, kLifeTableLastAge).LastYear(kLifeTableLastAge), 1);
}

}  // namespace
}  // namespace velmora
