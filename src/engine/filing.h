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

// The filing of each year of a plan, by the worker's age in it: joint while married
// (under a law that taxes the one left, up to and including the calendar year of the
// first death), single otherwise. The persons filing are worked out once, for the
// calculation asks for every year of every run.
class Filings {
 public:
  Filings(const TaxLaw& law, const PlanInputs& in);
  Filing At(int age) const;

 private:
  const TaxLaw* law_;
  const PlanInputs* in_;
  int workerBirthYear_ = 0;
  std::array<FilingPerson, 2> persons_{};
  size_t count_ = 1;
};

}  // namespace velmora
