// The tax law data: every base tax is the tax of the brackets below it, so a mistyped
// top, rate or base tax shows here; and the 1994 law carries the tax-year figures.

#include "plan/tax_law.h"

#include <gtest/gtest.h>

#include "plan/plan.h"

namespace velmora {
namespace {

void ExpectBaseTaxesFollowTheRates(const TaxLaw& law, const FilingFigures& f, double tolerance) {
  double lowerTop = 0;
  double tax = 0;
  for (int bracket = 0; bracket + 1 < f.bracketCount; ++bracket) {
    tax += (f.bracketTops[bracket] - lowerTop) * law.bracketRates[bracket];
    EXPECT_NEAR(f.bracketBaseTaxes[bracket], tax, tolerance) << "bracket " << bracket;
    lowerTop = f.bracketTops[bracket];
  }
}

TEST(TaxLaw, TaxAtEachTopOf2026IsThatOfTheBracketsBelow) {
  const TaxLaw& law = TaxLawOf2026();
  EXPECT_EQ(law.single.bracketCount, 7);
  EXPECT_EQ(law.joint.bracketCount, 7);
  ExpectBaseTaxesFollowTheRates(law, law.single, 1e-6);
  ExpectBaseTaxesFollowTheRates(law, law.joint, 1e-6);
}

TEST(TaxLaw, TaxAtEachTopOf1994IsThatOfTheBracketsBelowToTheDollar) {
  const TaxLaw& law = TaxLawOf1994();
  EXPECT_EQ(law.single.bracketCount, 5);
  // The 1994 tables give the base taxes in whole dollars.
  ExpectBaseTaxesFollowTheRates(law, law.single, 1.0);
  ExpectBaseTaxesFollowTheRates(law, law.joint, 1.0);
  EXPECT_EQ(law.joint.firstThreshold, 32000);
  EXPECT_EQ(law.single.personalExemption, 2450);
  EXPECT_FALSE(law.householdBenefits);
  EXPECT_EQ(law.nominalYear, 0);
}

TEST(TaxLaw, ThePlanChoosesItsLaw) {
  Plan plan = StartUpPlan();
  EXPECT_EQ(TaxLawOf(plan).single.standardDeduction, 3800);
  UseRuleSet(plan, RuleSet::k2026);
  EXPECT_EQ(TaxLawOf(plan).single.standardDeduction, 16100);
  EXPECT_EQ(TaxLawOf(plan).joint.extraDeduction, 1650);
}

}  // namespace
}  // namespace velmora
