#pragma once
// The earnings test of current law by month, for a household of two (20 CFR 404.415-.435,
// POMS RS 02501): what each person's wages of a calendar year withhold, the whole months
// of the year withheld from the benefits those wages are charged against, the months each
// part loses before its recipient's full retirement age, and the reduction months that
// the recomputation at that age leaves. Amounts are
// dollars.

#include <array>
#include <optional>

#include "engine/monthly_dollars.h"

namespace velmora {

// The two persons, 0 and 1; each may be paid an own benefit, a spouse benefit on the
// other's record and a survivor benefit on the other's record.
inline constexpr int kPersons = 2;
enum class Part { kOwn, kSpouse, kSurvivor };
inline constexpr int kPartsPerPerson = 3;
inline constexpr int kHouseholdParts = kPersons * kPartsPerPerson;

// Where a person's part sits among a month's amounts.
constexpr int PartSlot(int person, Part part) {
  return person * kPartsPerPerson + static_cast<int>(part);
}

// The amounts of the household's parts paid in one month, by slot; 0 for a part not paid.
using MonthAmounts = std::array<double, kHouseholdParts>;
// A calendar year's months, January first.
using YearAmounts = std::array<MonthAmounts, 12>;

// The exempt amounts of the law, in today's dollars.
struct ExemptAmounts {
  double beforeFraYear;  // a year before the year of the full retirement age month
  double inFraYear;      // the year of that month, on the wages of the months before it
};

// The exempt amounts of the law of the year, or nothing for a year not published.
std::optional<ExemptAmounts> ExemptAmountsOf(int lawYear);

// What a person's wages of the calendar year withhold, in the dollars of the wages: half
// of the wages above the exempt amount in a year before the year of the FRA month; a
// third of the share of the wages earned in the months before the FRA month (twelfths of
// the year) above the higher exempt amount in that year; nothing after it.
double YearlyWithheld(double wages, int year, Month fraMonth, const ExemptAmounts& exempt);

// What the test needs of a person in a calendar year.
struct TestedPerson {
  double wages;    // in today's dollars; 0 in a year the person does not live in
  Month fraMonth;  // the month of attaining full retirement age
};

// A calendar year after the test.
struct TestedYear {
  // The dollars withheld of each part in each month: whole months, but for the last
  // month of each person's test, of which only what the withheld amount still needed is
  // kept (the overage is paid back).
  YearAmounts withheld{};
  // The parts withheld in each month, the last month's included.
  std::array<std::array<bool, kHouseholdParts>, 12> touched{};
  // For each own and spouse part, the months withheld before its recipient's FRA month;
  // survivor parts count none, their reduction not being worked out again.
  std::array<int, kHouseholdParts> monthsWithheld{};
};

// Tests both persons' wages of the year against the amounts paid in its months (nominal
// dollars as paid, 0 for a part not paid). The months before firstMonth (today's month)
// are past: in today's year the whole year's excess falls on the months from today's on.
// A person's wages are charged against every part paid to that person and the spouse
// part the other receives on that person's record, up to the month before that person's
// FRA month; whole months from the first month with something to charge, every such part
// of the month together, until the withheld amount (raised to the year's nominal dollars)
// is covered. The record holder's wages are charged first, then the beneficiary's, on
// what is left unwithheld (20 CFR 404.434). The year loses exactly min(withheld, what the
// wages are charged against).
TestedYear TestYear(int year, Month firstMonth, const YearAmounts& paid,
                    const std::array<TestedPerson, kPersons>& persons, const ExemptAmounts& exempt,
                    const DollarRates& rates);

// The reduction months of a part from its recipient's FRA month on (RS 00615.482): the
// months from its start to the FRA month less those withheld before that month, never
// below 0; 0 for a start at or after the FRA month.
int RecomputedReductionMonths(Month startMonth, Month fraMonth, int monthsWithheld);

}  // namespace velmora
