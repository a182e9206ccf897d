#include "plan/benefit_law.h"

namespace velmora {
namespace {

// 82.5 % of the deceased's benefit (POMS RS 00615.320) and 28.5 % off at 60 (RS 00615.301).
constexpr Fraction kSurvivorLimitShare{825, 1000};
constexpr Fraction kSurvivorReductionAt60{285, 1000};

}  // namespace

const BenefitLaw& BenefitLawOf2026() {
  static const BenefitLaw kLaw = {
      .currentYear = 2026,
      .firstClaimAge = 62,
      // 20 CFR 404.409: 65 before 1938, two months more a year to 66 for 1943 to 1954,
      // and again to 67 for 1960 on.
      .fullRetirementAge = {{{0, 780},
                             {1938, 782},
                             {1939, 784},
                             {1940, 786},
                             {1941, 788},
                             {1942, 790},
                             {1943, 792},
                             {1955, 794},
                             {1956, 796},
                             {1957, 798},
                             {1958, 800},
                             {1959, 802},
                             {1960, 804}}},
      // 20 CFR 404.409(b): the same steps two years later.
      .survivorFullRetirementAge = {{{0, 780},
                                     {1940, 782},
                                     {1941, 784},
                                     {1942, 786},
                                     {1943, 788},
                                     {1944, 790},
                                     {1945, 792},
                                     {1957, 794},
                                     {1958, 796},
                                     {1959, 798},
                                     {1960, 800},
                                     {1961, 802},
                                     {1962, 804}}},
      .ownReduction = {36, 20, 15},     // 5/9 and 5/12 of 1 % a month
      .spouseReduction = {36, 25, 15},  // 25/36 and 5/12 of 1 % a month
      // 20 CFR 404.313(b), handbook 720: 1/24 of 1 % more every two years of birth from
      // 1/4 of 1 % for births of 1917 to 1924, to 2/3 of 1 % from 1943.
      .creditPercentAMonth = {{{0, {1, 12}},
                               {1917, {1, 4}},
                               {1925, {7, 24}},
                               {1927, {1, 3}},
                               {1929, {3, 8}},
                               {1931, {5, 12}},
                               {1933, {11, 24}},
                               {1935, {1, 2}},
                               {1937, {13, 24}},
                               {1939, {7, 12}},
                               {1941, {5, 8}},
                               {1943, {2, 3}}}},
      .creditPer300 = 2,  // 2/3 of 1 % a month
      .lastCreditAge = 70,
      .survivorLimitShare = kSurvivorLimitShare,
      .survivorFirstAge = 60,
      .survivorReductionShareAtFirstAge = kSurvivorReductionAt60,
      .earningsExempt = static_cast<double>(*EarningsTestExemptAmounts().At(2026)),
      // From 1951 (20 CFR 404.211(a)), indexed to the wages of the year of 60; the 35
      // highest years; 90 %, 32 % and 15 %.
      .formula = {.firstCountedYear = 1951,
                  .indexingAge = 60,
                  .yearsCounted = 35,
                  .percents = {90, 32, 15}},
  };
  return kLaw;
}

}  // namespace velmora
