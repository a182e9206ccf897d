// The tax law data: every base tax is the tax of the brackets below it, so a mistyped
// top, rate or base tax shows here; and the 1994 law carries the tax-year figures.

#include "plan/tax_law.h"

#include <gtest/gtest.h>

#include <iterator>
#include <limits>

#include "plan/benefit_law.h"
#include "plan/plan.h"
#include "plan/rule_set.h"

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

TEST(TaxLaw, TaxAtEachTopOfCurrentLawIsThatOfTheBracketsBelow) {
  for (const TaxLaw* law : {&TaxLawOf2026(), &TaxLawOf2027()}) {
    EXPECT_EQ(law->single.bracketCount, 7);
    EXPECT_EQ(law->joint.bracketCount, 7);
    ExpectBaseTaxesFollowTheRates(*law, law->single, 1e-6);
    ExpectBaseTaxesFollowTheRates(*law, law->joint, 1e-6);
  }
}

// The tops rise, and the last bracket's is infinite: no income is above it.
TEST(TaxLaw, TopsRiseToAnOpenLastBracket) {
  for (const TaxLaw* law : {&TaxLawOf1994(), &TaxLawOf2026(), &TaxLawOf2027()}) {
    for (const FilingFigures* f : {&law->single, &law->joint}) {
      for (int bracket = 1; bracket + 1 < f->bracketCount; ++bracket)
        EXPECT_LT(f->bracketTops[bracket - 1], f->bracketTops[bracket]) << bracket;
      EXPECT_EQ(f->bracketTops[f->bracketCount - 1], std::numeric_limits<double>::infinity());
    }
  }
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
  EXPECT_EQ(TaxLawOf(plan).nominalYear, 2026);
  UseRuleSet(plan, RuleSet::k2027);
  EXPECT_EQ(TaxLawOf(plan).single.standardDeduction, 16600);
  EXPECT_EQ(TaxLawOf(plan).joint.extraDeduction, 1700);
  // The thresholds of IRC 86 and the senior deduction are not indexed; they are fixed in
  // dollars of the rule set's own year.
  EXPECT_EQ(TaxLawOf(plan).joint.secondThreshold, 44000);
  EXPECT_EQ(TaxLawOf(plan).single.seniorPhaseOutStart, 75000);
  EXPECT_EQ(TaxLawOf(plan).nominalYear, 2027);
}

TEST(RuleSets, EachNamesItsYearAndItsLaw) {
  const struct {
    RuleSet rules;
    const char* name;
    int currentYear;
    bool currentLaw;
    double earningsExempt;
  } cases[] = {{RuleSet::k1994, "1994", 1994, false, 0},
               {RuleSet::k2026, "2026", 2026, true, 24480},
               {RuleSet::k2027, "2027", 2027, true, 25560}};
  ASSERT_EQ(AllRuleSets().size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const RuleSetData& data = AllRuleSets()[i];
    EXPECT_EQ(data.rules, cases[i].rules);
    EXPECT_EQ(data.name, cases[i].name);
    EXPECT_EQ(&RuleSetDataOf(cases[i].rules), &data);
    Plan plan = StartUpPlan();
    UseRuleSet(plan, cases[i].rules);
    EXPECT_EQ(plan.inputs.currentYear, cases[i].currentYear);
    EXPECT_EQ(&TaxLawOf(plan), data.taxLaw);
    ASSERT_EQ(data.currentBenefitLaw != nullptr, cases[i].currentLaw) << data.name;
    if (data.currentBenefitLaw) {
      EXPECT_EQ(data.currentBenefitLaw->currentYear, cases[i].currentYear);
      EXPECT_EQ(data.currentBenefitLaw->earningsExempt, cases[i].earningsExempt);
    }
  }
}

}  // namespace
}  // namespace velmora
