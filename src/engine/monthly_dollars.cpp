#include "engine/monthly_dollars.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "plan/rounding.h"

namespace velmora {

double PriceRise(const DollarRates& rates, int year) {
  return std::pow(1.0 + rates.inflationRate / 100.0, year - rates.todayYear);
}

double NominalFactor(const DollarRates& rates, Month month, int recordYearOf62) {
  const int year = month.Year();
  const int firstColaYear = FirstColaYear(rates, recordYearOf62);
  const double prices = PriceRise(rates, std::min(firstColaYear, year));
  int decembers = 0;
  if (year >= firstColaYear) decembers = year - firstColaYear + (month.Number() == 12 ? 1 : 0);
  return prices * std::pow(1.0 + rates.colaRate / 100.0, decembers);
}

double CutFactor(const std::optional<BenefitCut>& cut, int year) {
  if (!cut || year < cut->year) return 1.0;
  return 1.0 - cut->percent / 100.0;
}

double RowInTodaysDollars(const DollarRates& rates, int year, double nominalSum) {
  return RowInTodaysDollars(PriceRise(rates, year), nominalSum);
}

}  // namespace velmora
