#pragma once
// The Social Security rules of 2026 as data: full retirement ages in months by birth
// year, the reduction and credit schedules, the spouse and survivor rules and the
// earnings test.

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

const BenefitLaw& BenefitLawOf2026();

}  // namespace velmora
