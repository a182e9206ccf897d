#pragma once
// Who files the tax return of a year, and with which figures.

#include <array>
#include <cstddef>

#include "engine/filing_by_year.h"
#include "plan/plan.h"
#include "plan/tax_law.h"

namespace velmora {

struct Filing {
  const FilingFigures* figures;
  int persons;       // filing together
  int olderPersons;  // of them, those of the law's older age
};

// The last age that is taxed: the worker's life expectancy, or the last age of the table
// under a law that taxes the one left after a death.
int LastTaxedAge(const TaxLaw& law, const PlanInputs& in);

// Whether the worker's age is one of the survivor's years: past the worker's life
// expectancy and still taxed, under a law that taxes the one left after a death. The
// income table's entries of those ages are the survivor's own.
bool IsSurvivorAge(const TaxLaw& law, const PlanInputs& in, int age);

// The filings of a plan's years, its persons' dates worked out once for a pass over
// them: every run of the grid and of the odds makes such passes.
class Filings {
 public:
  Filings(const TaxLaw& law, const PlanInputs& in);
  // The filing of the year in which the worker has the given age: joint while married
  // (under a law that taxes the one left, up to and including the calendar year of the
  // first death), single otherwise.
  Filing At(int age) const;

 private:
  const TaxLaw& law_;
  const PlanInputs& in_;
  // Current law by calendar year: each person's month of 65 and of death.
  std::array<FilingPerson, 2> persons_{};
  size_t count_ = 0;
  int workerBirthYear_ = 0;
};

}  // namespace velmora
