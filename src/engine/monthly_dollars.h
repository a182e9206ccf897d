#pragma once
// Today's dollars and the nominal dollars of each month, under current law by month.
// Benefits are entered in today's dollars; a month's amount is paid in the nominal
// dollars of its month, grown by prices until its record's holder attains 62 and by the
// cost-of-living adjustment of every December from then on; a row's sum is brought back
// to today's dollars by prices.

#include <algorithm>
#include <limits>
#include <optional>

#include "plan/benefit_cut.h"
#include "plan/month.h"
#include "plan/rounding.h"

namespace velmora {

// The rates of a plan, in percent a year, and the year of today's month.
struct DollarRates {
  int todayYear;
  double inflationRate;
  double colaRate;
};

// What prices have risen by from today's year to the year: (1 + inflation)^(year - today's
// year).
double PriceRise(const DollarRates& rates, int year);

// What prices have risen by a year after the year they have risen by priceRise, as a
// running product: the same as PriceRise but for the last bits of the double.
inline double NextPriceRise(const DollarRates& rates, double priceRise) {
  return priceRise * (1.0 + rates.inflationRate / 100.0);
}

// The year of a record's first cost-of-living adjustment, in its December: the year its
// holder attains 62, or today's year when later.
inline int FirstColaYear(const DollarRates& rates, int recordYearOf62) {
  return std::max(rates.todayYear, recordYearOf62);
}

// The factor that turns a month's amount in today's dollars into the month's nominal
// dollars, for a benefit on the record of a person who attains 62 in recordYearOf62:
// prices up to the later of today's year and the year of 62 (never past the month's
// year), then one cost-of-living adjustment for each December from December of that year
// up to the month itself (December's own amount included).
double NominalFactor(const DollarRates& rates, Month month, int recordYearOf62);

// The factor of the month after `month` from the factor of `month`, for the months of a
// record one after another as a running product: prices rise in each January up to the
// later of today's year and the year of 62, and from that year on each December adds its
// adjustment. The same factors as NominalFactor but for the last bits of the double.
// Inline, as PaidAmount: the rows step every month of every record.
inline double NextNominalFactor(const DollarRates& rates, Month month, int recordYearOf62,
                                double factor) {
  const Month next = month + 1;
  const int firstColaYear = FirstColaYear(rates, recordYearOf62);
  if (next.Number() == 1 && next.Year() <= firstColaYear) return NextPriceRise(rates, factor);
  if (next.Number() == 12 && next.Year() >= firstColaYear)
    return factor * (1.0 + rates.colaRate / 100.0);
  return factor;
}

// The share of the scheduled benefits paid in a month of the year: 1 - percent / 100 from
// the cut's year on, 1 before it and without a cut.
double CutFactor(const std::optional<BenefitCut>& cut, int year);

// A month's amount as paid: the exact amount in today's dollars times the two factors,
// truncated to the dollar. Inline: the rows pay every part of every month.
inline double PaidAmount(double exactAmount, double nominalFactor, double cutFactor) {
  return TruncateTowardZero(exactAmount * nominalFactor * cutFactor);
}

// A row's sum of nominal dollars in today's dollars, truncated to the dollar.
double RowInTodaysDollars(const DollarRates& rates, int year, double nominalSum);

// The same for a year whose PriceRise is already worked out, as the rows work it out once
// for all the sums of the year.
// Prices that fall for long enough near -100 % fall below the least double; they are
// taken as that, and never divide the sum by 0.
inline double RowInTodaysDollars(double priceRise, double nominalSum) {
  return TruncateTowardZero(nominalSum /
                            std::max(priceRise, std::numeric_limits<double>::denorm_min()));
}

}  // namespace velmora
