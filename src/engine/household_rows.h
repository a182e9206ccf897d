#pragma once
// The household's benefits by calendar year under current law, month by month as SSA
// pays them: for two people (the second optional), each with a record of their own, the
// own, spouse and survivor amounts of every month of both cases, the earnings test on
// each person's wages with its recomputation at full retirement age, summed into one row
// a calendar year in today's dollars, with the filing of the year.

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/filing_by_year.h"
#include "engine/monthly_earnings_test.h"
#include "engine/person_months.h"
#include "plan/benefit_cut.h"
#include "plan/benefit_law.h"
#include "plan/birth_date.h"
#include "plan/month.h"
#include "plan/survivor_start.h"

namespace velmora {

struct HouseholdPerson {
  BirthDate birth;
  int benefit = 0;  // at full retirement age, in whole dollars of today
  // The OPTION CASE start as an age in years and months, unless already started.
  int startYears = 0;
  int startMonths = 0;
  // The month an own benefit already received started, before today's month; it holds in
  // both cases.
  std::optional<Month> started;
  int lastAge = 0;  // the last year of life as an age
  // Wages in dollars of today by calendar year; a year not given has none.
  std::map<int, double> wages;
};

struct Household {
  Month today;
  const BenefitLaw* law = nullptr;
  double inflationRate = 0;  // percent a year
  double colaRate = 0;
  std::optional<BenefitCut> cut;
  SurvivorStart survivorStart = SurvivorStart::kEarly;
  HouseholdPerson worker;
  std::optional<HouseholdPerson> spouse;
};

// One person's benefits of a year, each part the sum of its months in today's dollars,
// truncated to the dollar.
struct PersonYear {
  double own = 0;
  double spouse = 0;  // on the other's record, while both live
  double survivor = 0;
};

struct CaseYear {
  std::array<PersonYear, kPersons> persons{};  // the worker first
  // The sum of every part of every month in today's dollars, truncated once: it may be a
  // dollar or two above the sum of the truncated parts.
  double total = 0;
};

// A case as its months go by: the month each person's own benefit starts, and the months
// the earnings test has withheld from each own and spouse part before its recipient's
// full retirement age.
struct CaseState {
  std::array<Month, kPersons> starts{};
  std::array<int, kHouseholdParts> monthsWithheld{};
  bool operator==(const CaseState&) const = default;
};

// The dollars of a calendar year's months, alike in both cases and in every run of the
// household: the factor of each month on each person's record, the cut's share of the
// year and what prices have risen by.
struct YearDollars {
  int year;
  std::array<std::array<double, 12>, kPersons> nominal{};
  double cut;
  double priceRise;
};

// Each person's wages of a year as the earnings test takes them.
using YearWages = std::array<TestedPerson, kPersons>;

// Each person's exact survivor amount on the other's record, in today's dollars.
using Survivors = std::array<double, kPersons>;

// A case year by year, with how the case and the wages stood as each year began, each
// person's survivor amount in the years after the other's death year (0 before), and
// each person's month of death.
struct CaseRun {
  int firstYear = 0;  // of the first row
  std::vector<CaseYear> years;
  std::vector<CaseState> states;
  std::vector<YearWages> wages;
  Survivors survivors{};
  std::array<Month, kPersons> deaths{};
};

// The dollars of a household's years from the first row's on, as far as its runs have
// needed them.
using HouseholdDollars = std::vector<YearDollars>;

// The rows start no earlier than the year in which the older person attains this age.
constexpr int kFirstRowAge = 60;

struct HouseholdRow {
  int year;
  int workerAge;  // the age the worker attains in the year
  CaseYear base;  // each person starts at full retirement age, or today when past
  CaseYear option;
  YearFiling filing;
};

// One row for each calendar year from today's year, or from the year in which the older
// person attains 60 when later, to the year of the last month in which someone is alive.
// Expects the ages and starts the plan allows: each death after today's month and an
// already started month before it.
std::vector<HouseholdRow> HouseholdRows(const Household& household);

// The month each person's own benefit starts in each case, the worker first.
struct HouseholdStarts {
  std::array<Month, kPersons> base{};
  std::array<Month, kPersons> option{};
  int persons = 1;
};
HouseholdStarts StartsOf(const Household& household);

// The first month of a survivor benefit on the record of one who died first: the month
// of the death or of the survivor's first survivor age, or with kFull the survivor's full
// retirement age when later.
Month SurvivorFrom(SurvivorStart start, const PersonMonths& survivor, Month death);

// Each case of the household year by year, kept for later runs. With earlier, a run for a
// household that differs from this one at most in its lives, its wages and its OPTION
// CASE starts, every year that reads the same in both (the case standing the same as it
// begins, each death the same or on the same side of the year, the same wages and
// survivor amounts) is taken from it: those years have the same figures. The dollars are
// those of such households, added to when the run goes on past them.
CaseRun BaseRun(const Household& household, HouseholdDollars& dollars,
                const CaseRun* earlier = nullptr);
CaseRun OptionRun(const Household& household, HouseholdDollars& dollars,
                  const CaseRun* earlier = nullptr);

// Both cases of the household, worked out in full and not kept.
struct HouseholdCases {
  CaseRun base;
  CaseRun option;
};
HouseholdCases HouseholdCasesOf(const Household& household);

// The rows of the household from the two runs of its cases.
std::vector<HouseholdRow> HouseholdRowsOf(const Household& household, const CaseRun& base,
                                          const CaseRun& option);

}  // namespace velmora
