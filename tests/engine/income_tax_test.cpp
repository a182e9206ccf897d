#include "engine/income_tax.h"

#include <gtest/gtest.h>

#include "engine/counted_wages.h"
#include "plan_fixture.h"

namespace velmora {
namespace {

struct TaxCase {
  const char* what;
  bool married;
  float earned, other, deduction, benefit;
  float tax;
};

// One year at 62, the benefit given straight as the case's own yearly benefit.
float TaxOfOneYear(const TaxCase& c) {
  Plan plan = StartUpPlan();
  if (c.married) MarrySpouse(plan, 60, 62, 90);
  AgeTables& t = plan.tables;
  t.earnedIncome[62] = c.earned;
  t.otherIncome[62] = c.other;
  t.deduction[62] = c.deduction;
  t.baseBenefit[62] = c.benefit;
  CountWages(plan);
  ComputeIncomeTaxes(plan);
  return t.baseTax[62];
}

TEST(IncomeTax, BenefitTaxationAndBrackets) {
  const TaxCase cases[] = {
      {"half the benefit alone stays below the threshold", false, 0, 0, 0, 12000, 0},
      {"P exactly at T1: nothing of the benefit is taxable", false, 19000, 0, 0, 12000, 2482},
      {"above T1: half of what lies above it", false, 21000, 0, 0, 12000, 2932},
      {"P exactly at T2 is still the middle tier", false, 28000, 0, 0, 12000, 5456},
      {"middle tier limited to half the benefit", false, 32000, 0, 0, 4000, 5876},
      {"above T2 the first tier is the full 4500", false, 31000, 0, 0, 8000, 6534},
      {"above T2 limited to 85 % of the benefit", false, 40000, 0, 0, 2000, 8032},
      {"85 % is the float 0.85000002", false, 80034, 0, 0, 40034, 29990},
      {"other income counts like earned income", false, 20000, 1000, 0, 12000, 2932},
      {"a year without benefit taxes the other income", false, 30000, 0, 0, 0, 4756},
      {"the deduction is taken as entered", false, 30000, 0, 6350, 0, 3180},
      {"taxable income below 0 is 0", false, 1000, 0, 5000, 0, 0},
      {"I exactly 22750 is the lower bracket: 3412.5", false, 25200, 0, 0, 0, 3412},
      {"I at 22751: 0.28 + 3412", false, 25201, 0, 0, 0, 3412},
      {"I exactly 55100 is the lower bracket: 12470, not 12471", false, 57550, 0, 0, 0, 12470},
      {"above 250000 at the float of 0.396", false, 1767157, 0, 0, 0, 679463},
      // 250 x 0.396 is 99 less 5E-7: the tax becomes the float 79739 before truncation.
      {"the tax is a float before it is truncated", false, 252700, 0, 0, 0, 79739},
      {"married: thresholds 32000 and 44000", true, 30000, 0, 0, 12000, 4065},
      {"married: two exemptions and the joint brackets", true, 100000, 0, 0, 0, 21785},
  };
  for (const TaxCase& c : cases) EXPECT_EQ(TaxOfOneYear(c), c.tax) << c.what;
}

TEST(IncomeTax, BothCasesFromTheSameIncomesOnlyFrom62ToLifeExpectancy) {
  Plan plan = StartUpPlan();
  AgeTables& t = plan.tables;
  for (int age = 0; age < kAgeTableSize; ++age) t.earnedIncome[age] = 30000;
  for (int age = 62; age <= 85; ++age) t.optionBenefit[age] = 12000;
  CountWages(plan);
  ComputeIncomeTaxes(plan);
  for (int age = 0; age < kAgeTableSize; ++age) {
    const bool taxed = age >= 62 && age <= 85;
    EXPECT_EQ(t.baseTax[age], taxed ? 4756 : 0) << age;
    // P = 36000: 4500 + 2000 x 0.85 of the benefit is taxable.
    EXPECT_EQ(t.optionTax[age], taxed ? 6492 : 0) << age;
  }
}

TEST(IncomeTax, MarriedFilesJointlyAfterTheSpousesLastYearToo) {
  Plan plan = StartUpPlan();
  MarrySpouse(plan, 60, 62, 65);  // the spouse's last year is the worker's 67
  for (int age = 62; age <= 85; ++age) plan.tables.earnedIncome[age] = 100000;
  CountWages(plan);
  ComputeIncomeTaxes(plan);
  for (int age = 62; age <= 85; ++age) EXPECT_EQ(plan.tables.baseTax[age], 21785) << age;
}

}  // namespace
}  // namespace velmora
