#include "engine/household_rows.h"

#include <algorithm>
#include <utility>

#include "engine/monthly_amounts.h"
#include "engine/monthly_dollars.h"
#include "engine/person_months.h"
#include "plan/fraction.h"

namespace velmora {
namespace {

constexpr int kOlderPersonAge = 65;

// A person as the months of the rows read them, worked out once.
struct Member {
  const HouseholdPerson* person;
  PersonMonths months;
  Month death;
  int yearOf62;  // from December of it the person's record has its cost-of-living adjustments
  // The first month of the survivor benefit on the other's record, should the other die
  // first; in a household of one, none.
  std::optional<Month> survivorFrom;
};

// What every month of both cases reads: the law, the dollars and the people.
struct Setting {
  const Household* household;
  const BenefitLaw* law;
  DollarRates rates;
  std::optional<ExemptAmounts> exempt;
  std::vector<Member> members;
  int persons = 1;  // of the members, 1 or 2, as every month reads it
};

Member MemberOf(const BenefitLaw& law, const HouseholdPerson& person) {
  return {&person, PersonMonthsOf(law, person.birth), DeathMonth(person.birth, person.lastAge),
          MonthOfAttaining(person.birth, 12 * law.firstClaimAge).Year(), std::nullopt};
}

Setting SettingOf(const Household& h) {
  Setting s{&h,
            h.law,
            {h.today.Year(), h.inflationRate, h.colaRate},
            ExemptAmountsOf(h.law->currentYear),
            {}};
  s.members.push_back(MemberOf(*h.law, h.worker));
  if (!h.spouse) return s;
  s.members.push_back(MemberOf(*h.law, *h.spouse));
  s.persons = 2;
  for (size_t p = 0; p < kPersons; ++p)
    s.members[p].survivorFrom =
        SurvivorFrom(h.survivorStart, s.members[p].months, s.members[1 - p].death);
  return s;
}

CaseState BaseCase(const Setting& s) {
  CaseState c;
  for (int p = 0; p < s.persons; ++p) {
    const Member& m = s.members[p];
    c.starts[p] = m.person->started.value_or(std::max(m.months.fullRetirement, s.household->today));
  }
  return c;
}

CaseState OptionCase(const Setting& s) {
  CaseState c;
  for (int p = 0; p < s.persons; ++p) {
    const Member& m = s.members[p];
    const int age = 12 * m.person->startYears + m.person->startMonths;
    c.starts[p] =
        m.person->started.value_or(StartMonth(m.person->birth, m.months, age, s.household->today));
  }
  return c;
}

// The person's own benefit as the amounts see it in `month`: from full retirement age on,
// the reduction is worked out again without the months the earnings test withheld before
// it (RS 00615.482), as for a start that many months later.
Claimant ClaimantIn(const Setting& s, const CaseState& c, int p, Month month) {
  const Member& m = s.members[p];
  Claimant claimant{m.months, m.person->benefit, c.starts[p]};
  if (month >= m.months.fullRetirement)
    claimant.start = claimant.start + c.monthsWithheld[PartSlot(p, Part::kOwn)];
  return claimant;
}

// The spouse benefit of p on the other's record in `month`, its reduction worked out again
// at p's full retirement age as for a first month so many months later as were withheld
// before it; such a first month is before that age, so no own credit is taken off.
Fraction SpouseAmountIn(const Setting& s, const CaseState& c, int p, Month month) {
  const int q = 1 - p;
  Claimant person{s.members[p].months, s.members[p].person->benefit, c.starts[p]};
  Claimant other{s.members[q].months, s.members[q].person->benefit, c.starts[q]};
  const int withheld = c.monthsWithheld[PartSlot(p, Part::kSpouse)];
  if (withheld > 0 && month >= person.months.fullRetirement) {
    const Month later = std::max(person.start, other.start) + withheld;
    person.start = later;
    other.start = later;
  }
  return SpouseAmount(*s.law, person, other, month);
}

// The survivor benefit of p on the record of q, who died first, built on q's benefit as
// it stood at the death.
Fraction SurvivorAmountOf(const Setting& s, const CaseState& c, int p) {
  const int q = 1 - p;
  const Month death = s.members[q].death;
  return SurvivorAmount(*s.law, ClaimantIn(s, c, q, death), death, s.members[p].months,
                        *s.members[p].survivorFrom);
}

// A person's wages count in the years the person lives in, up to the year of the death.
double WagesIn(const Member& m, int year) {
  if (year > m.death.Year()) return 0;
  const auto found = m.person->wages.find(year);
  return found == m.person->wages.end() ? 0 : found->second;
}

// Each person's wages of the year.
YearWages WagesOfYear(const Setting& s, int year) {
  YearWages wages{};
  for (int p = 0; p < s.persons; ++p)
    wages[p] = {WagesIn(s.members[p], year), s.members[p].months.fullRetirement};
  return wages;
}

// The year's dollars, each record's factor stepped on month by month from January's.
YearDollars YearDollarsFrom(const Setting& s, int year, double priceRise,
                            const std::array<double, kPersons>& januaryFactors) {
  YearDollars dollars{year, {}, CutFactor(s.household->cut, year), priceRise};
  for (int p = 0; p < s.persons; ++p) {
    double factor = januaryFactors[p];
    for (int m = 0; m < 12; ++m) {
      if (m > 0)
        factor = NextNominalFactor(s.rates, MonthOf(year, m), s.members[p].yearOf62, factor);
      dollars.nominal[p][m] = factor;
    }
  }
  return dollars;
}

// The dollars of the first row's year: prices and each record's January factor worked out
// in full.
YearDollars FirstYearDollars(const Setting& s, int year) {
  std::array<double, kPersons> january{};
  for (int p = 0; p < s.persons; ++p)
    january[p] = NominalFactor(s.rates, JanuaryOf(year), s.members[p].yearOf62);
  return YearDollarsFrom(s, year, PriceRise(s.rates, year), january);
}

// The dollars of the year after, prices and each record's factor stepped on from December.
YearDollars NextYearDollars(const Setting& s, const YearDollars& last) {
  std::array<double, kPersons> january{};
  for (int p = 0; p < s.persons; ++p)
    january[p] = NextNominalFactor(s.rates, MonthOf(last.year, 12), s.members[p].yearOf62,
                                   last.nominal[p][11]);
  return YearDollarsFrom(s, last.year + 1, NextPriceRise(s.rates, last.priceRise), january);
}

// A person's exact amounts in today's dollars over a stretch of months in which none of
// them changes, each 0 when not paid in it: the own benefit from the start; the spouse
// benefit on the other's record while the other lives; after the other's death the
// survivor benefit once it is payable.
struct PersonExact {
  double own = 0;
  double spouse = 0;
  double survivor = 0;
};
using HouseholdExact = std::array<PersonExact, kPersons>;

PersonExact PersonExactIn(const Setting& s, const CaseState& c, int p, Month month) {
  PersonExact exact;
  if (month >= s.members[p].death) return exact;
  if (month >= c.starts[p])
    exact.own = OwnAmount(*s.law, ClaimantIn(s, c, p, month), month).ToDouble();
  if (s.persons < kPersons) return exact;
  const Month otherDeath = s.members[1 - p].death;
  if (month < otherDeath)
    exact.spouse = SpouseAmountIn(s, c, p, month).ToDouble();
  else if (month >= *s.members[p].survivorFrom)
    exact.survivor = SurvivorAmountOf(s, c, p).ToDouble();
  return exact;
}

HouseholdExact HouseholdExactIn(const Setting& s, const CaseState& c, Month month) {
  HouseholdExact exact{};
  for (int p = 0; p < s.persons; ++p) exact[p] = PersonExactIn(s, c, p, month);
  return exact;
}

// The months of the year in which the exact amounts may change from the month before:
// January (the credits of a start's year take effect), either person's start, full
// retirement age (the recomputation for the months withheld) and death, and a survivor's
// first month.
std::array<bool, 12> StretchStarts(const Setting& s, const CaseState& c, int year) {
  std::array<bool, 12> starts{};
  starts[0] = true;
  const auto mark = [&](Month month) {
    if (month.Year() == year) starts[month.Number() - 1] = true;
  };
  for (int p = 0; p < s.persons; ++p) {
    const Member& m = s.members[p];
    mark(c.starts[p]);
    mark(m.months.fullRetirement);
    mark(m.death);
    if (m.survivorFrom) mark(*m.survivorFrom);
  }
  return starts;
}

// A month's exact amount paid in the month's dollars on the record of `holder`, cut and
// truncated; most parts are nothing in most months, and nothing needs no truncation.
double PaidOnRecord(const YearDollars& dollars, double exact, int m, int holder) {
  if (exact == 0) return 0;
  return PaidAmount(exact, dollars.nominal[holder][m], dollars.cut);
}

// What p is paid in a month of the stretch, each part in the dollars of its record: the
// larger of the survivor benefit and the own benefit, never both.
void PayPerson(const Setting& s, const YearDollars& dollars, const PersonExact& exact, int p, int m,
               MonthAmounts& paid) {
  double& own = paid[PartSlot(p, Part::kOwn)];
  own = PaidOnRecord(dollars, exact.own, m, p);
  if (s.persons < kPersons) return;
  const int q = 1 - p;
  paid[PartSlot(p, Part::kSpouse)] = PaidOnRecord(dollars, exact.spouse, m, q);
  const double survivor = PaidOnRecord(dollars, exact.survivor, m, q);
  if (survivor <= own) return;
  own = 0;
  paid[PartSlot(p, Part::kSurvivor)] = survivor;
}

// The exact amounts are worked out again at the start of each stretch of months. The
// months before today's are past and pay nothing here.
YearAmounts PaidInYear(const Setting& s, const CaseState& c, const YearDollars& dollars) {
  YearAmounts paid{};
  const std::array<bool, 12> stretchStarts = StretchStarts(s, c, dollars.year);
  HouseholdExact exact{};
  for (int m = 0; m < 12; ++m) {
    const Month month = MonthOf(dollars.year, m + 1);
    if (stretchStarts[m]) exact = HouseholdExactIn(s, c, month);
    if (month < s.household->today) continue;
    for (int p = 0; p < s.persons; ++p) PayPerson(s, dollars, exact[p], p, m, paid[m]);
  }
  return paid;
}

TestedYear TestedIn(const Setting& s, const YearAmounts& paid, const YearDollars& dollars,
                    const YearWages& wages) {
  if (!s.exempt) return {};
  return TestYear(dollars.year, s.household->today, paid, wages, *s.exempt, s.rates);
}

// Adds the year's months withheld to the case's; whether they change the amounts of the
// year itself, which they do from a full retirement age month in it.
bool AddMonthsWithheld(const Setting& s, CaseState& c, const TestedYear& tested, int year) {
  bool added = false;
  for (int slot = 0; slot < kHouseholdParts; ++slot) {
    c.monthsWithheld[slot] += tested.monthsWithheld[slot];
    if (tested.monthsWithheld[slot] > 0) added = true;
  }
  bool fraInYear = false;
  for (const Member& m : s.members) fraInYear = fraInYear || m.months.fullRetirement.Year() == year;
  return added && fraInYear;
}

CaseYear SummedYear(const YearAmounts& paid, const TestedYear& tested, double priceRise) {
  CaseYear sums;
  double total = 0;
  for (int slot = 0; slot < kHouseholdParts; ++slot) {
    double nominal = 0;
    for (int m = 0; m < 12; ++m) nominal += paid[m][slot] - tested.withheld[m][slot];
    total += nominal;
    PersonYear& person = sums.persons[slot / kPartsPerPerson];
    const double today = RowInTodaysDollars(priceRise, nominal);
    switch (static_cast<Part>(slot % kPartsPerPerson)) {
      case Part::kOwn:
        person.own = today;
        break;
      case Part::kSpouse:
        person.spouse = today;
        break;
      case Part::kSurvivor:
        person.survivor = today;
        break;
    }
  }
  sums.total = RowInTodaysDollars(priceRise, total);
  return sums;
}

// The year's amounts, the earnings test on them and, in the year of a full retirement age
// with months withheld before it, the amounts from that month on worked out again and
// tested anew: the months withheld before it stay the same.
CaseYear CaseYearOf(const Setting& s, CaseState& c, const YearDollars& dollars,
                    const YearWages& wages) {
  const int year = dollars.year;
  YearAmounts paid = PaidInYear(s, c, dollars);
  TestedYear tested = TestedIn(s, paid, dollars, wages);
  if (AddMonthsWithheld(s, c, tested, year)) {
    paid = PaidInYear(s, c, dollars);
    tested = TestedIn(s, paid, dollars, wages);
  }
  return SummedYear(paid, tested, dollars.priceRise);
}

// Today's year, or the year in which the older person attains 60 when later.
int FirstRowYear(const Setting& s) {
  Month olderAt60 = MonthOfAttaining(s.members[0].person->birth, 12 * kFirstRowAge);
  for (const Member& m : s.members)
    olderAt60 = std::min(olderAt60, MonthOfAttaining(m.person->birth, 12 * kFirstRowAge));
  return std::max(s.household->today.Year(), olderAt60.Year());
}

// The year of the last month in which someone is alive, the month before the last death.
int LastRowYear(const Setting& s) {
  Month lastDeath = s.members[0].death;
  for (const Member& m : s.members) lastDeath = std::max(lastDeath, m.death);
  return (lastDeath - 1).Year();
}

std::vector<FilingPerson> FilingPersons(const Setting& s) {
  std::vector<FilingPerson> persons;
  for (const Member& m : s.members)
    persons.push_back(FilingPersonOf(m.person->birth, m.person->lastAge, kOlderPersonAge));
  return persons;
}

// Whether the year of run i reads the same as in earlier: the case stands the same as it
// begins; each person's death is the same in both, or in both before the year or after
// it; each person has the same wages in it; and each survivor whose other died before it
// has the same survivor amount. Nothing else of the year depends on the lives or the
// wages, so its figures are the same and so is the case after it.
bool SameYear(const Setting& s, const CaseState& c, int year, const YearWages& wages,
              const Survivors& survivors, const CaseRun& earlier, size_t i) {
  if (!(c == earlier.states[i])) return false;
  for (int p = 0; p < s.persons; ++p) {
    const int death = s.members[p].death.Year();
    const int earlierDeath = earlier.deaths[p].Year();
    const bool alike = s.members[p].death == earlier.deaths[p] ||
                       (death < year && earlierDeath < year) ||
                       (death > year && earlierDeath > year);
    if (!alike) return false;
    if (wages[p].wages != earlier.wages[i][p].wages) return false;
    if (s.persons == kPersons && s.members[1 - p].death.Year() < year &&
        survivors[p] != earlier.survivors[p])
      return false;
  }
  return true;
}

// The survivor amounts of those whose other died before the year, worked out in the first
// such year: no earnings test touches the record of the dead, so the amount built on it
// stays the same from then on.
void AddSurvivors(const Setting& s, const CaseState& c, int year, std::array<bool, kPersons>& known,
                  Survivors& survivors) {
  if (s.persons < kPersons) return;
  for (int p = 0; p < kPersons; ++p) {
    if (known[p] || s.members[1 - p].death.Year() >= year) continue;
    survivors[p] = SurvivorAmountOf(s, c, p).ToDouble();
    known[p] = true;
  }
}

// The dollars of the run's year i, added to the household's when they do not reach it.
const YearDollars& DollarsOfYear(const Setting& s, size_t i, int year, HouseholdDollars& dollars) {
  if (i == dollars.size())
    dollars.push_back(i == 0 ? FirstYearDollars(s, year) : NextYearDollars(s, dollars.back()));
  return dollars[i];
}

// The case's figures from the first row's year to the last. With keep, also how the case
// and the wages stood as each year began and the survivor amounts, for later runs to take
// years from. With earlier, a kept run, every year that reads the same there is taken
// from it.
CaseRun RunCase(const Setting& s, CaseState c, bool keep, const CaseRun* earlier,
                HouseholdDollars& householdDollars) {
  CaseRun run;
  for (int p = 0; p < s.persons; ++p) run.deaths[p] = s.members[p].death;
  const int firstYear = FirstRowYear(s);
  run.firstYear = firstYear;
  const int lastYear = LastRowYear(s);
  const size_t years = static_cast<size_t>(std::max(lastYear - firstYear + 1, 0));
  run.years.reserve(years);
  if (keep) {
    run.states.reserve(years);
    run.wages.reserve(years);
  }
  std::array<bool, kPersons> survivorsKnown{};
  for (int year = firstYear; year <= lastYear; ++year) {
    const size_t i = static_cast<size_t>(year - firstYear);
    // Nothing is added to the household's dollars within the year, so this stays valid.
    const YearDollars& dollars = DollarsOfYear(s, i, year, householdDollars);
    const YearWages wages = WagesOfYear(s, year);
    const bool compare = earlier && i < earlier->years.size();
    if (keep || compare) AddSurvivors(s, c, year, survivorsKnown, run.survivors);
    if (keep) {
      run.states.push_back(c);
      run.wages.push_back(wages);
    }
    // The case after a year taken from earlier is the case earlier has after it.
    if (compare && (year == lastYear || i + 1 < earlier->states.size()) &&
        SameYear(s, c, year, wages, run.survivors, *earlier, i)) {
      run.years.push_back(earlier->years[i]);
      if (year < lastYear) c = earlier->states[i + 1];
    } else {
      run.years.push_back(CaseYearOf(s, c, dollars, wages));
    }
  }
  return run;
}

}  // namespace

Month SurvivorFrom(SurvivorStart start, const PersonMonths& survivor, Month death) {
  if (start == SurvivorStart::kFull) return std::max(death, survivor.survivorFullRetirement);
  return FirstSurvivorMonth(survivor, death);
}

CaseRun BaseRun(const Household& household, HouseholdDollars& dollars, const CaseRun* earlier) {
  const Setting s = SettingOf(household);
  return RunCase(s, BaseCase(s), true, earlier, dollars);
}

CaseRun OptionRun(const Household& household, HouseholdDollars& dollars, const CaseRun* earlier) {
  const Setting s = SettingOf(household);
  return RunCase(s, OptionCase(s), true, earlier, dollars);
}

HouseholdStarts StartsOf(const Household& household) {
  const Setting s = SettingOf(household);
  return {BaseCase(s).starts, OptionCase(s).starts, s.persons};
}

std::vector<HouseholdRow> HouseholdRowsOf(const Household& household, const CaseRun& base,
                                          const CaseRun& option) {
  const Setting s = SettingOf(household);
  const std::vector<FilingPerson> filing = FilingPersons(s);
  const int workerBirthYear = TableBirthYear(household.worker.birth);
  std::vector<HouseholdRow> rows;
  rows.reserve(base.years.size());
  for (size_t i = 0; i < base.years.size(); ++i) {
    const int year = base.firstYear + static_cast<int>(i);
    rows.push_back(
        {year, year - workerBirthYear, base.years[i], option.years[i], FilingOfYear(year, filing)});
  }
  return rows;
}

HouseholdCases HouseholdCasesOf(const Household& household) {
  const Setting s = SettingOf(household);
  HouseholdDollars dollars;
  CaseRun base = RunCase(s, BaseCase(s), false, nullptr, dollars);
  return {std::move(base), RunCase(s, OptionCase(s), false, nullptr, dollars)};
}

std::vector<HouseholdRow> HouseholdRows(const Household& household) {
  const HouseholdCases cases = HouseholdCasesOf(household);
  return HouseholdRowsOf(household, cases.base, cases.option);
}

}  // namespace velmora
