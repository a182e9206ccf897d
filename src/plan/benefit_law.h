#pragma once
// The Social Security rules of current law as data, one table a year: the first claim
// age, full retirement ages in months and credit rates by birth year, the reduction
// schedules,
// the spouse and survivor rules, the earnings test and the benefit formula of an earnings
// record.

#include <array>
#include <cstdint>

#include "plan/fraction.h"
#include "plan/step_table.h"
#include "plan/year_series.h"

namespace velmora {

// A full retirement age in months by the birth year of the tables.
using RetirementAgeSchedule = StepTable<int, 13>;

// The delayed retirement credit, in percent of the benefit for each month after full
// retirement age, by the birth year of the tables: 2/3 is 2/3 of 1 %.
using CreditRateSchedule = StepTable<Fraction, 12>;

// A reduction of so many 3600ths of the benefit a month for the first months, and of
// another number for each further month.
struct ReductionSchedule {
  int firstMonths;
  int firstPer3600;
  int laterPer3600;
};

// The monthly benefit at full retirement age from a record of taxed earnings: the highest
// years of indexed earnings averaged by the month, and a share of that average in each
// part of it that the bend points mark.
struct BenefitFormula {
  int firstCountedYear;  // earnings of the years before it are left out of every record
  int indexingAge;       // earnings are indexed to the average wage of the year of this age
  int yearsCounted;
  // Of the average up to the first bend point, between the two and above the second.
  std::array<int, 3> percents;
};

struct BenefitLaw {
  int16_t currentYear;
  int16_t firstClaimAge;  // the first age at which a retirement benefit can start
  RetirementAgeSchedule fullRetirementAge;
  RetirementAgeSchedule survivorFullRetirementAge;
  ReductionSchedule ownReduction;
  ReductionSchedule spouseReduction;
  CreditRateSchedule creditPercentAMonth;
  // The rate of births from 1943 in 300ths, the one rate of the whole-age figures the
  // screens show (earlyReduction, lateCredit), whose people are all born since.
  int creditPer300;   // of the benefit for each month past full retirement age
  int lastCreditAge;  // no credit for a start after it
  // The widow(er)'s limit: the share of the deceased's benefit a survivor of one who
  // started early is paid at least, if the age reduction leaves that much.
  Fraction survivorLimitShare;
  int survivorFirstAge;
  Fraction survivorReductionShareAtFirstAge;
  double earningsExempt;  // yearly earned income free of the earnings test
  BenefitFormula formula;
};

// The yearly exempt amounts of the earnings test before the year of full retirement age,
// in dollars, 2026 on (ssa.gov/oact/COLA/rtdet.html; 2027 from SSA's notice of October
// 2026). The law of a year takes that year's.
const YearSeries& EarningsTestExemptAmounts();

// The higher exempt amounts of the year in which a person attains full retirement age,
// charged on the earnings of the months before that month, 2026 on (the same sources).
const YearSeries& FraYearExemptAmounts();

// ssa.gov handbook 720, 724; POMS RS 00615.201, .305, .320, .690, .693; the benefit
// formula of 20 CFR 404.211 and ssa.gov/oact/cola/piaformula.html.
const BenefitLaw& BenefitLawOf2026();

// The law of 2026 with the figures of 2027 (SSA's notice of October 2026).
const BenefitLaw& BenefitLawOf2027();

}  // namespace velmora
