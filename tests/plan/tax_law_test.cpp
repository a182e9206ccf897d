// The tax law data: every base tax is the tax of the brackets below it, so a mistyped
// top, rate or base tax shows here; and the 1994 law carries the tax-year figures.

#include "plan/tax_law.h"

#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <limits>

#include "plan/benefit_law.h"
#include "plan/input_limits.h"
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
  EXPECT_FALSE(law.householdBenefits);
  EXPECT_FALSE(law.singleAfterDeath);
  EXPECT_EQ(law.nominalYear, 0);
}

// The figures of the tax year 1994: the tax rate schedules with their base taxes in whole
// dollars, the standard and additional deductions, the personal exemption and the
// thresholds of IRC 86.
TEST(TaxLaw, FiguresOf1994) {
  const TaxLaw& law = TaxLawOf1994();
  const struct {
    const FilingFigures& figures;
    std::array<double, 4> tops, baseTaxes;
    double standard, extra, firstThreshold, secondThreshold;
  } cases[] = {
      {law.single,
       {22750, 55100, 115000, 250000},
       {3412, 12471, 31040, 79640},
       3800,
       950,
       25000,
       34000},
      {law.joint,
       {38000, 91850, 140000, 250000},
       {5700, 20778, 35705, 75305},
       6350,
       750,
       32000,
       44000},
  };
  for (const auto& c : cases) {
    for (size_t i = 0; i < c.tops.size(); ++i) {
      EXPECT_EQ(c.figures.bracketTops[i], c.tops[i]) << i;
      EXPECT_EQ(c.figures.bracketBaseTaxes[i], c.baseTaxes[i]) << i;
    }
    EXPECT_EQ(c.figures.standardDeduction, c.standard);
    EXPECT_EQ(c.figures.extraDeduction, c.extra);
    EXPECT_EQ(c.figures.firstThreshold, c.firstThreshold);
    EXPECT_EQ(c.figures.secondThreshold, c.secondThreshold);
    EXPECT_EQ(c.figures.personalExemption, 2450);
    EXPECT_EQ(c.figures.seniorDeduction, 0);
  }
  // The rates are 32-bit floats: the top one a little below 0.396.
  const std::array<float, 5> rates = {0.15f, 0.28f, 0.31f, 0.36f, 0.396f};
  for (size_t i = 0; i < rates.size(); ++i) EXPECT_EQ(law.bracketRates[i], rates[i]) << i;
  EXPECT_LT(law.bracketRates[4], 0.396);
  EXPECT_EQ(law.firstTierShare, 0.5);
  EXPECT_EQ(law.secondTierShare, 0.85f);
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

// A benefit can start at 62 under every rule set; the exempt amounts of the earnings test
// are SSA's of 2026 and 2027.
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
    EXPECT_EQ(FirstClaimAge(cases[i].rules), 62) << data.name;
    // The screens and plan files take no start before the law's first claim age.
    EXPECT_EQ(kInputLimits.retirementAge.low, FirstClaimAge(cases[i].rules)) << data.name;
    EXPECT_EQ(kInputLimits.spouseRetirementAge.low, FirstClaimAge(cases[i].rules)) << data.name;
    ASSERT_EQ(data.currentBenefitLaw != nullptr, cases[i].currentLaw) << data.name;
    if (data.currentBenefitLaw) {
      EXPECT_EQ(data.currentBenefitLaw->currentYear, cases[i].currentYear);
      EXPECT_EQ(data.currentBenefitLaw->earningsExempt, cases[i].earningsExempt);
    }
  }
}

// The benefit formula of an earnings record: the years from 1951 indexed to the wages of
// the year of 60, the 35 highest, and 90 %, 32 % and 15 % of the average in the three
// parts the bend points mark (20 CFR 404.211; ssa.gov/oact/cola/piaformula.html).
TEST(RuleSets, CurrentLawWorksARecordByTheFormulaOfToday) {
  for (const BenefitLaw* law : {&BenefitLawOf2026(), &BenefitLawOf2027()}) {
    EXPECT_EQ(law->formula.firstCountedYear, 1951);
    EXPECT_EQ(law->formula.indexingAge, 60);
    EXPECT_EQ(law->formula.yearsCounted, 35);
    EXPECT_EQ(law->formula.percents, (std::array<int, 3>{90, 32, 15}));
  }
}

}  // namespace
}  // namespace velmora
