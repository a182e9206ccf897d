#pragma once
// The Social Security rules of current law as data, one table a year: full retirement
// ages in months by birth year, the reduction and credit schedules, the spouse and
// survivor rules and the earnings test.

#include <cstdint>

#include "plan/step_table.h"

namespace velmora {

// A full retirement age in months by birth year.
using RetirementAgeSchedule = StepTable<int, 7>;

// A reduction of so many 3600ths of the benefit a month for the first months, and of
// another number for each further month.
struct ReductionSchedule {
  int firstMonths;
  int firstPer3600;
  int laterPer3600;
};

struct BenefitLaw {
  int16_t currentYear;
  RetirementAgeSchedule fullRetirementAge;
  RetirementAgeSchedule survivorFullRetirementAge;
  ReductionSchedule ownReduction;
  ReductionSchedule spouseReduction;
  int creditPer300;      // of the benefit for each month past full retirement age
  int lastCreditAge;     // no credit for a start after it
  double survivorFloor;  // of the benefit at full age, for a worker who started early
  int survivorFirstAge;
  double survivorReductionAtFirstAge;
  double earningsExempt;  // yearly earned income free of the earnings test
  double earningsWithheldShare;
};

// ssa.gov handbook 720, 724; POMS RS 00615.201, .305, .320, .690, .693; the earnings-test
// exempt amounts of ssa.gov/oact/COLA/rtdet.html.
const BenefitLaw& BenefitLawOf2026();

// The law of 2026 with the figures of 2027 (SSA's notice of October 2026).
const BenefitLaw& BenefitLawOf2027();

}  // namespace velmora
