#include "engine/household_rows.h"

#include <algorithm>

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

// The first month of a survivor benefit on the record of one who died first.
Month SurvivorFrom(const Household& h, const PersonMonths& survivor, Month death) {
  if (h.survivorStart == SurvivorStart::kFull)
    return std::max(death, survivor.survivorFullRetirement);
  return FirstSurvivorMonth(survivor, death);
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
    s.members[p].survivorFrom = SurvivorFrom(h, s.members[p].months, s.members[1 - p].death);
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

// Each person's wages of the dollars' year.
void SetWages(const Setting& s, YearDollars& dollars) {
  for (int p = 0; p < s.persons; ++p)
    dollars.wages[p] = {WagesIn(s.members[p], dollars.year), s.members[p].months.fullRetirement};
}

// The year's dollars, each record's factor stepped on month by month from January's.
YearDollars YearDollarsFrom(const Setting& s, int year, double priceRise,
                            const std::array<double, kPersons>& januaryFactors) {
  YearDollars dollars{year, {}, CutFactor(s.household->cut, year), priceRise, {}};
  SetWages(s, dollars);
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

TestedYear TestedIn(const Setting& s, const YearAmounts& paid, const YearDollars& dollars) {
  if (!s.exempt) return {};
  return TestYear(dollars.year, s.household->today, paid, dollars.wages, *s.exempt, s.rates);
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
CaseYear CaseYearOf(const Setting& s, CaseState& c, const YearDollars& dollars) {
  const int year = dollars.year;
  YearAmounts paid = PaidInYear(s, c, dollars);
  TestedYear tested = TestedIn(s, paid, dollars);
  if (AddMonthsWithheld(s, c, tested, year)) {
    paid = PaidInYear(s, c, dollars);
    tested = TestedIn(s, paid, dollars);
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

// The case's figures from the year of `dollars` to the last row's year, added to run; with
// keep, also how the case and the dollars stood as each year began.
void ContinueRun(const Setting& s, CaseState c, YearDollars dollars, bool keep, CaseRun& run) {
  const int lastYear = LastRowYear(s);
  for (; dollars.year <= lastYear; dollars = NextYearDollars(s, dollars)) {
    if (keep) {
      run.states.push_back(c);
      run.dollars.push_back(dollars);
    }
    run.years.push_back(CaseYearOf(s, c, dollars));
  }
}

std::vector<CaseYear> CaseYears(const Setting& s, CaseState c) {
  CaseRun run;
  ContinueRun(s, c, FirstYearDollars(s, FirstRowYear(s)), false, run);
  return run.years;
}

// Whether a year reads the same in both settings: before every death of either, with the
// same wages of each person.
bool SameYear(const Setting& s, const YearDollars& longer, const std::vector<int>& deathYears) {
  for (int p = 0; p < s.persons; ++p) {
    const int year = longer.year;
    if (year >= s.members[p].death.Year() || year >= deathYears[p]) return false;
    if (WagesIn(s.members[p], year) != longer.wages[p].wages) return false;
  }
  return true;
}

// The OPTION CASE's figures, the years that read the same as in longer taken from it.
std::vector<CaseYear> OptionYearsFrom(const Setting& s, const CaseRun& longer) {
  CaseRun run;
  size_t same = 0;
  while (same < longer.years.size() && SameYear(s, longer.dollars[same], longer.deathYears)) ++same;
  run.years.assign(longer.years.begin(), longer.years.begin() + static_cast<long>(same));
  if (same == longer.years.size()) return run.years;
  YearDollars dollars = longer.dollars[same];
  SetWages(s, dollars);
  ContinueRun(s, longer.states[same], dollars, false, run);
  return run.years;
}

}  // namespace

std::vector<HouseholdRow> BaseRows(const Household& household) {
  const Setting s = SettingOf(household);
  const std::vector<FilingPerson> filing = FilingPersons(s);
  const int workerBirthYear = TableBirthYear(household.worker.birth);
  const int firstYear = FirstRowYear(s);
  std::vector<HouseholdRow> rows;
  for (const CaseYear& base : CaseYears(s, BaseCase(s))) {
    const int year = firstYear + static_cast<int>(rows.size());
    rows.push_back({year, year - workerBirthYear, base, {}, FilingOfYear(year, filing)});
  }
  return rows;
}

CaseRun OptionRun(const Household& household) {
  const Setting s = SettingOf(household);
  CaseRun run;
  for (const Member& m : s.members) run.deathYears.push_back(m.death.Year());
  ContinueRun(s, OptionCase(s), FirstYearDollars(s, FirstRowYear(s)), true, run);
  return run;
}

HouseholdStarts StartsOf(const Household& household) {
  const Setting s = SettingOf(household);
  return {BaseCase(s).starts, OptionCase(s).starts, s.persons};
}

void AddOptionCase(const Household& household, std::vector<HouseholdRow>& rows) {
  const Setting s = SettingOf(household);
  const std::vector<CaseYear> years = CaseYears(s, OptionCase(s));
  for (size_t i = 0; i < rows.size(); ++i) rows[i].option = years[i];
}

void AddOptionCase(const Household& household, const CaseRun& longer,
                   std::vector<HouseholdRow>& rows) {
  const std::vector<CaseYear> years = OptionYearsFrom(SettingOf(household), longer);
  for (size_t i = 0; i < rows.size(); ++i) rows[i].option = years[i];
}

std::vector<HouseholdRow> HouseholdRows(const Household& household) {
  std::vector<HouseholdRow> rows = BaseRows(household);
  AddOptionCase(household, rows);
  return rows;
}

}  // namespace velmora
