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
};

// The dollars of a calendar year's months, alike in both cases: the factor of each month
// on each person's record, the cut's share of the year, what prices have risen by, and
// each person's wages as the earnings test takes them.
struct YearDollars {
  int year;
  std::array<std::array<double, 12>, kPersons> nominal{};
  double cut;
  double priceRise;
  std::array<TestedPerson, kPersons> wages{};
};

// A case year by year, with how the case and the dollars stood as each year began, and
// the year of each person's death.
struct CaseRun {
  std::vector<CaseYear> years;
  std::vector<CaseState> states;
  std::vector<YearDollars> dollars;
  std::vector<int> deathYears;
};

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

// The same rows with the BASE CASE alone, the OPTION CASE of each left empty. The BASE
// CASE does not depend on the OPTION CASE starts, so runs that differ only in those share
// it.
std::vector<HouseholdRow> BaseRows(const Household& household);

// Fills in the OPTION CASE of rows that BaseRows gave for this household, or for one
// that differs from it only in the OPTION CASE starts.
void AddOptionCase(const Household& household, std::vector<HouseholdRow>& rows);

// The OPTION CASE of the household kept year by year, for households that differ from it
// only in their lives.
CaseRun OptionRun(const Household& household);

// The same as AddOptionCase, with the years before every death of either household, in
// which each person has the same wages, taken from longer: the OPTION CASE of a household
// with the same starts. Nothing in those years depends on the lives.
void AddOptionCase(const Household& household, const CaseRun& longer,
                   std::vector<HouseholdRow>& rows);

}  // namespace velmora
