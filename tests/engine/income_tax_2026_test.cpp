// The federal income tax of 2026, one year at a time. Figures: Rev. Proc. 2025-32
// (brackets, standard and additional deductions), IRS Publication 915 and IRC 86
// (benefit taxation), Schedule 1-A lines 31-36 (the senior deduction of 2025-2028). Each
// expected tax is worked by hand in the comment beside it.

#include <gtest/gtest.h>

#include "engine/counted_wages.h"
#include "engine/current_benefit_rules.h"
#include "engine/income_tax.h"
#include "plan_fixture.h"

namespace velmora {
namespace {

struct TaxCase {
  const char* source;
  bool married;
  int16_t currentAge;  // in 2026
  int age;             // of the worker in the year taxed
  float earned, other, deduction, benefit, spouseBenefit;
  float inflationRate;
  float tax;
};

float TaxOfOneYear(const TaxCase& c) {
  Plan plan = Plan2026();
  plan.inputs.currentAge = c.currentAge;
  plan.inputs.inflationRate = c.inflationRate;
  if (c.married) MarrySpouse(plan, c.currentAge, 62, 95);
  ComputeCurrentBenefitRules(plan, BenefitLawOf2026());
  AgeTables& t = plan.tables;
  t.earnedIncome[c.age] = c.earned;
  t.otherIncome[c.age] = c.other;
  t.deduction[c.age] = c.deduction;
  t.baseBenefit[c.age] = c.benefit;
  t.baseSpouseBenefit[c.age] = c.spouseBenefit;
  CountWages(plan);
  ComputeIncomeTaxes(plan);
  return t.baseTax[c.age];
}

void ExpectTaxes(const std::vector<TaxCase>& cases) {
  for (const TaxCase& c : cases) EXPECT_EQ(TaxOfOneYear(c), c.tax) << c.source;
}

TEST(IncomeTax2026, WorkedCaseOfTheRules) {
  // Single, 67 in 2031: P = 40000 + 6000 = 46000; taxable benefit min(0.85 x 12000,
  // 0.85 x 12000 + 4500) = 10200; AGI 50200; less 16100 + 2050 = 32050; 1240 + 12 % of
  // 19650 = 3598.
  ExpectTaxes({{"the 3598 of the rules", false, 62, 67, 0, 40000, 18150, 12000, 0, 0, 3598}});
}

TEST(IncomeTax2026, SevenBracketsEachEdgeAndOneHundredAbove) {
  // Taxable income I = earned income (no benefit, no deduction) at 70 in 2034, with no
  // senior deduction. At each top the tax is the base tax of the table; 100 dollars above
  // it adds 100 x the next rate.
  ExpectTaxes({
      {"single 12400: 10 %", false, 62, 70, 12400, 0, 0, 0, 0, 0, 1240},
      {"single 12500: + 12", false, 62, 70, 12500, 0, 0, 0, 0, 0, 1252},
      {"single 50400: 1240 + 12 % of 38000", false, 62, 70, 50400, 0, 0, 0, 0, 0, 5800},
      {"single 50500: + 22", false, 62, 70, 50500, 0, 0, 0, 0, 0, 5822},
      {"single 105700: 5800 + 22 % of 55300", false, 62, 70, 105700, 0, 0, 0, 0, 0, 17966},
      {"single 105800: + 24", false, 62, 70, 105800, 0, 0, 0, 0, 0, 17990},
      {"single 201775: 17966 + 24 % of 96075", false, 62, 70, 201775, 0, 0, 0, 0, 0, 41024},
      {"single 201875: + 32", false, 62, 70, 201875, 0, 0, 0, 0, 0, 41056},
      {"single 256225: 41024 + 32 % of 54450", false, 62, 70, 256225, 0, 0, 0, 0, 0, 58448},
      {"single 256325: + 35", false, 62, 70, 256325, 0, 0, 0, 0, 0, 58483},
      // 58448 + 35 % of 384375 = 192979.25, truncated.
      {"single 640600", false, 62, 70, 640600, 0, 0, 0, 0, 0, 192979},
      {"single 640700: + 37", false, 62, 70, 640700, 0, 0, 0, 0, 0, 193016},
      {"joint 24800: 10 %", true, 62, 70, 24800, 0, 0, 0, 0, 0, 2480},
      {"joint 24900: + 12", true, 62, 70, 24900, 0, 0, 0, 0, 0, 2492},
      {"joint 100800: 2480 + 12 % of 76000", true, 62, 70, 100800, 0, 0, 0, 0, 0, 11600},
      {"joint 100900: + 22", true, 62, 70, 100900, 0, 0, 0, 0, 0, 11622},
      {"joint 211400: 11600 + 22 % of 110600", true, 62, 70, 211400, 0, 0, 0, 0, 0, 35932},
      {"joint 211500: + 24", true, 62, 70, 211500, 0, 0, 0, 0, 0, 35956},
      {"joint 403550: 35932 + 24 % of 192150", true, 62, 70, 403550, 0, 0, 0, 0, 0, 82048},
      {"joint 403650: + 32", true, 62, 70, 403650, 0, 0, 0, 0, 0, 82080},
      {"joint 512450: 82048 + 32 % of 108900", true, 62, 70, 512450, 0, 0, 0, 0, 0, 116896},
      {"joint 512550: + 35", true, 62, 70, 512550, 0, 0, 0, 0, 0, 116931},
      // 116896 + 35 % of 256250 = 206583.50, truncated.
      {"joint 768700", true, 62, 70, 768700, 0, 0, 0, 0, 0, 206583},
      {"joint 768800: + 37", true, 62, 70, 768800, 0, 0, 0, 0, 0, 206620},
      {"no tax on a negative taxable income", false, 62, 70, 1000, 0, 16100, 0, 0, 0, 0},
  });
}

TEST(IncomeTax2026, BothTiersOfBenefitTaxationWithTheirCaps) {
  // Single at 67 in 2031 (T1 25000, T2 34000), no deduction, so the tax is on the AGI.
  ExpectTaxes({
      // P = 19000 + 6000 = 25000 = T1: nothing taxable; 1240 + 12 % of 6600 = 2032.
      {"P at T1", false, 62, 67, 0, 19000, 0, 12000, 0, 0, 2032},
      // P = 27000: half of 2000 = 1000 taxable; AGI 22000: 1240 + 12 % of 9600 = 2392.
      {"first tier", false, 62, 67, 0, 21000, 0, 12000, 0, 0, 2392},
      // P = 34000 = T2, still the first tier: half of 9000 capped at half of 4000 =
      // 2000; AGI 34000: 1240 + 12 % of 21600 = 3832.
      {"first tier capped at half the benefit", false, 62, 67, 0, 32000, 0, 4000, 0, 0, 3832},
      // P = 40000: 85 % of 6000 + min(10000, 4500) = 9600, below 85 % of 20000; AGI
      // 39600: 1240 + 12 % of 27200 = 4504.
      {"second tier", false, 62, 67, 0, 30000, 0, 20000, 0, 0, 4504},
      // P = 35000: 85 % of 1000 + min(half of 4000, 4500) = 2850, below 85 % of 4000;
      // AGI 35850: 1240 + 12 % of 23450 = 4054. (Without the cap on the first tier:
      // 3400 and 4120.)
      {"second tier with the first tier at half the benefit", false, 62, 67, 0, 33000, 0, 4000, 0,
       0, 4054},
      // P = 46000: 85 % of 12000 = 10200 caps 14700; AGI 50200: 1240 + 12 % of 37800.
      {"second tier capped at 85 % of the benefit", false, 62, 67, 0, 40000, 0, 12000, 0, 0, 5776},
      // Joint (T1 32000, T2 44000), the household's 12000 + 12000: P = 42000; half of
      // 10000 = 5000 taxable; AGI 35000: 2480 + 12 % of 10200 = 3704.
      {"joint, the spouse's benefit counts", true, 62, 67, 0, 30000, 0, 12000, 12000, 0, 3704},
  });
}

TEST(IncomeTax2026, SeniorDeductionWithItsPhaseOutUntil2028) {
  // Worker 63 in 2026: 65 in 2028, 66 in 2029; the entry holds 16100 + 2050 = 18150.
  ExpectTaxes({
      // AGI 60000, below 75000: 6000 more; 60000 - 24150 = 35850: 1240 + 12 % of 23450.
      {"full senior deduction in 2028", false, 63, 65, 0, 60000, 18150, 0, 0, 0, 4054},
      // The same in 2029: none; 41850: 1240 + 12 % of 29450 = 4774.
      {"no senior deduction in 2029", false, 63, 66, 0, 60000, 18150, 0, 0, 0, 4774},
      // AGI 80000: 6000 - 6 % of 5000 = 5700; 56150: 5800 + 22 % of 5750 = 7065.
      {"inside the phase-out", false, 63, 65, 0, 80000, 18150, 0, 0, 0, 7065},
      // AGI 180000: 6 % of 105000 = 6300 leaves nothing; 161850: 17966 + 24 % of 56150
      // = 31442.
      {"past the phase-out", false, 63, 65, 0, 180000, 18150, 0, 0, 0, 31442},
      // Worker 62 in 2026 is 64 in 2028: not 65, no senior deduction; 41850 as above.
      {"under 65 in 2028", false, 62, 64, 0, 60000, 18150, 0, 0, 0, 4774},
      // Joint, both 65 in 2027 (worker and spouse 64 in 2026), AGI 160000: each 6000 less
      // 6 % of 10000, 5400 twice; 160000 - (32200 + 2 x 1650) - 10800 = 113700:
      // 11600 + 22 % of 12900 = 14438.
      {"joint, two senior deductions", true, 64, 65, 0, 160000, 35500, 0, 0, 0, 14438},
  });
}

TEST(IncomeTax2026, NominalFiguresShrinkWithInflation) {
  ExpectTaxes({
      // 3 % inflation, 2031: 1.03^5 = 1.1592740743, T1 = 21565.22, T2 = 29328.70.
      // P = 20000 + 6000 = 26000: half of 4434.78 = 2217.39 taxable; AGI 22217.39 less
      // 18150 = 4067.39 at 10 % = 406.74. (Undeflated: 500 taxable and a tax of 235.)
      {"thresholds in 2031", false, 62, 67, 0, 20000, 18150, 12000, 0, 3, 406},
      {"the same without inflation", false, 62, 67, 0, 20000, 18150, 12000, 0, 0, 235},
      // 2028, 1.03^2 = 1.0609: senior 6000 / 1.0609 = 5655.58, phase-out start
      // 70694.69; AGI 80000: less 6 % of 9305.31 = 558.32, so 5097.26; 80000 - 18150 -
      // 5097.26 = 56752.74: 5800 + 22 % of 6352.74 = 7197.60. Brackets and the standard
      // deduction follow prices and stay.
      {"senior figures in 2028", false, 63, 65, 0, 80000, 18150, 0, 0, 3, 7197},
  });
}

TEST(IncomeTax2026, TheOneLeftFilesSingleAndIsTaxed) {
  Plan plan = Plan2026();
  plan.inputs.lifeExpectancy = 70;
  MarrySpouse(plan, 60, 62, 90);
  ComputeCurrentBenefitRules(plan, BenefitLawOf2026());
  AgeTables& t = plan.tables;
  for (int age : {70, 71, 72}) {
    t.otherIncome[age] = 20000;
    t.deduction[age] = 18150;
    t.baseSpouseBenefit[age] = 20000;
  }
  CountWages(plan);
  ComputeIncomeTaxes(plan);
  // At 70 both live: joint, P = 30000 below 32000, nothing of the benefit taxable; AGI
  // 20000 less 18150 = 1850 at 10 %.
  EXPECT_EQ(t.baseTax[70], 185);
  // The worker, born on 2 January, dies in January of the year of 71: joint in that year
  // too (IRC 6013(a)(2)), the same 185.
  EXPECT_EQ(t.baseTax[71], 185);
  // At 72 the survivor files single: P = 30000, half of 5000 = 2500 taxable; AGI 22500
  // less 18150 = 4350 at 10 %.
  EXPECT_EQ(t.baseTax[72], 435);
  EXPECT_EQ(t.baseTax[93], 0);  // past the spouse's last year
}

}  // namespace
}  // namespace velmora
