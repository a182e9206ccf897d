// The law by the date of birth, row by row as its sources print it: full retirement ages
// of 20 CFR 404.409(a) (own and spouse) and (b) (widow(er)s), whose rows run from
// 2 January to 1 January, and the delayed credits a month of 20 CFR 404.313(b), handbook
// 720 and POMS RS 00615.693. The law of every current-law year holds them all.

#include <gtest/gtest.h>

#include "plan/benefit_law.h"
#include "plan/birth_date.h"
#include "plan/rule_set.h"
#include "support/case_name.h"

namespace velmora {
namespace {

struct AgeRow {
  BirthDate birth;
  int years, months;
};

// 20 CFR 404.409(a), each row at its first and its last date of birth.
const AgeRow kFullRetirementAges[] = {
    {{1930, 6, 15}, 65, 0}, {{1938, 1, 1}, 65, 0}, {{1938, 1, 2}, 65, 2},   {{1939, 1, 1}, 65, 2},
    {{1939, 1, 2}, 65, 4},  {{1940, 1, 2}, 65, 6}, {{1941, 1, 2}, 65, 8},   {{1942, 1, 2}, 65, 10},
    {{1943, 1, 1}, 65, 10}, {{1943, 1, 2}, 66, 0}, {{1955, 1, 1}, 66, 0},   {{1955, 1, 2}, 66, 2},
    {{1956, 1, 2}, 66, 4},  {{1957, 1, 2}, 66, 6}, {{1958, 1, 2}, 66, 8},   {{1959, 1, 2}, 66, 10},
    {{1960, 1, 1}, 66, 10}, {{1960, 1, 2}, 67, 0}, {{1990, 12, 31}, 67, 0},
};

// 20 CFR 404.409(b).
const AgeRow kSurvivorFullRetirementAges[] = {
    {{1930, 6, 15}, 65, 0}, {{1940, 1, 1}, 65, 0},   {{1940, 1, 2}, 65, 2},  {{1941, 1, 2}, 65, 4},
    {{1942, 1, 2}, 65, 6},  {{1943, 1, 2}, 65, 8},   {{1944, 1, 2}, 65, 10}, {{1945, 1, 1}, 65, 10},
    {{1945, 1, 2}, 66, 0},  {{1957, 1, 1}, 66, 0},   {{1957, 1, 2}, 66, 2},  {{1958, 1, 2}, 66, 4},
    {{1959, 1, 2}, 66, 6},  {{1960, 1, 2}, 66, 8},   {{1961, 1, 2}, 66, 10}, {{1962, 1, 1}, 66, 10},
    {{1962, 1, 2}, 67, 0},  {{1990, 12, 31}, 67, 0},
};

struct CreditRow {
  BirthDate birth;
  Fraction percentAMonth;
};

const CreditRow kCredits[] = {
    // Handbook 720 by the year of 65: before 1982 1/12 of 1 %, 1982-89 1/4, 1990-91 7/24.
    {{1916, 6, 15}, {1, 12}},
    {{1917, 6, 15}, {1, 4}},
    {{1924, 6, 15}, {1, 4}},
    {{1925, 6, 15}, {7, 24}},
    // 20 CFR 404.313(b) by the year of 62, two years of birth a step.
    {{1927, 6, 15}, {1, 3}},
    {{1928, 6, 15}, {1, 3}},
    {{1930, 6, 15}, {3, 8}},
    {{1932, 6, 15}, {5, 12}},
    {{1934, 6, 15}, {11, 24}},
    {{1936, 6, 15}, {1, 2}},
    {{1938, 6, 15}, {13, 24}},
    // POMS RS 00615.693 by the date of birth: 1/2/40 thru 1/1/41 7/12, 1/2/41 thru
    // 1/1/43 5/8, 1/2/43 on 2/3.
    {{1940, 6, 15}, {7, 12}},
    {{1941, 1, 1}, {7, 12}},
    {{1941, 1, 2}, {5, 8}},
    {{1943, 1, 1}, {5, 8}},
    {{1943, 1, 2}, {2, 3}},
    {{1990, 12, 31}, {2, 3}},
};

class BirthYearLaw : public testing::TestWithParam<RuleSet> {
 protected:
  const BenefitLaw& law = *RuleSetDataOf(GetParam()).currentBenefitLaw;
};

TEST_P(BirthYearLaw, FullRetirementAgesAsTheRegulationPrintsThem) {
  for (const AgeRow& row : kFullRetirementAges) {
    EXPECT_EQ(ValueForYear(law.fullRetirementAge, TableBirthYear(row.birth)),
              12 * row.years + row.months)
        << "born " << BirthDateText(row.birth);
  }
}

TEST_P(BirthYearLaw, SurvivorFullRetirementAgesAsTheRegulationPrintsThem) {
  for (const AgeRow& row : kSurvivorFullRetirementAges) {
    EXPECT_EQ(ValueForYear(law.survivorFullRetirementAge, TableBirthYear(row.birth)),
              12 * row.years + row.months)
        << "born " << BirthDateText(row.birth);
  }
}

TEST_P(BirthYearLaw, DelayedCreditsAMonthAsExactFractions) {
  for (const CreditRow& row : kCredits) {
    const Fraction rate = ValueForYear(law.creditPercentAMonth, TableBirthYear(row.birth));
    EXPECT_EQ(rate, row.percentAMonth) << "born " << BirthDateText(row.birth) << ": "
                                       << rate.Numerator() << "/" << rate.Denominator();
  }
}

INSTANTIATE_TEST_SUITE_P(CurrentLaw, BirthYearLaw, testing::Values(RuleSet::k2026, RuleSet::k2027),
                         [](const auto& rules) { return RulesName(rules.param); });

}  // namespace
}  // namespace velmora
