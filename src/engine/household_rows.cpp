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
};

// What every month of both cases reads: the law, the dollars and the people.
struct Setting {
  const Household* household;
  const BenefitLaw* law;
  DollarRates rates;
  std::optional<ExemptAmounts> exempt;
  std::vector<Member> members;
};

// A case as its months go by: the month each person's own benefit starts, and the months
// the earnings test has withheld from each own and spouse part before its recipient's
// full retirement age.
struct CaseState {
  std::array<Month, kPersons> starts{};
  std::array<int, kHouseholdParts> monthsWithheld{};
};

Member MemberOf(const BenefitLaw& law, const HouseholdPerson& person) {
  return {&person, PersonMonthsOf(law, person.birth), DeathMonth(person.birth, person.lastAge),
          MonthOfAttaining(person.birth, 12 * law.firstClaimAge).Year()};
}

Setting SettingOf(const Household& h) {
  Setting s{&h,
            h.law,
            {h.today.Year(), h.inflationRate, h.colaRate},
            ExemptAmountsOf(h.law->currentYear),
            {}};
  s.members.push_back(MemberOf(*h.law, h.worker));
  if (h.spouse) s.members.push_back(MemberOf(*h.law, *h.spouse));
  return s;
}

CaseState BaseCase(const Setting& s) {
  CaseState c;
  for (size_t p = 0; p < s.members.size(); ++p) {
    const Member& m = s.members[p];
    c.starts[p] = m.person->started.value_or(std::max(m.months.fullRetirement, s.household->today));
  }
  return c;
}

CaseState OptionCase(const Setting& s) {
  CaseState c;
  for (size_t p = 0; p < s.members.size(); ++p) {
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

// The first month of p's survivor benefit on the record of q, who died first.
Month SurvivorFrom(const Setting& s, int p, Month death) {
  const PersonMonths& survivor = s.members[p].months;
  if (s.household->survivorStart == SurvivorStart::kFull)
    return std::max(death, survivor.survivorFullRetirement);
  return FirstSurvivorMonth(survivor, death);
}

// The survivor benefit of p on the record of q, who died first, built on q's benefit as
// it stood at the death.
Fraction SurvivorAmountOf(const Setting& s, const CaseState& c, int p) {
  const int q = 1 - p;
  const Month death = s.members[q].death;
  return SurvivorAmount(*s.law, ClaimantIn(s, c, q, death), death, s.members[p].months,
                        SurvivorFrom(s, p, death));
}

// The dollars of a calendar year's months, alike in both cases: the factor of each month
// on each person's record, and the cut's share of the year.
struct YearDollars {
  int year;
  std::array<std::array<double, 12>, kPersons> nominal{};
  double cut;
};

YearDollars YearDollarsOf(const Setting& s, int year) {
  YearDollars dollars{year, {}, CutFactor(s.household->cut, year)};
  for (size_t p = 0; p < s.members.size(); ++p)
    for (int m = 0; m < 12; ++m)
      dollars.nominal[p][m] = NominalFactor(s.rates, MonthOf(year, m + 1), s.members[p].yearOf62);
  return dollars;
}

// A month's exact amount in today's dollars paid in the month's dollars on the record of
// `holder`, cut and truncated.
double PaidOnRecord(const YearDollars& dollars, Fraction amount, int m, int holder) {
  return PaidAmount(amount.ToDouble(), dollars.nominal[holder][m], dollars.cut);
}

// What p is paid in `month`, p being alive in it: the own benefit from the start; the
// spouse benefit on the other's record while the other lives; after the other's death
// the larger of the survivor benefit and the own benefit, never both.
void PayPerson(const Setting& s, const CaseState& c, const YearDollars& dollars, int p, int m,
               MonthAmounts& paid) {
  const Month month = MonthOf(dollars.year, m + 1);
  double& own = paid[PartSlot(p, Part::kOwn)];
  if (month >= c.starts[p])
    own = PaidOnRecord(dollars, OwnAmount(*s.law, ClaimantIn(s, c, p, month), month), m, p);
  if (s.members.size() < kPersons) return;
  const int q = 1 - p;
  const Month otherDeath = s.members[q].death;
  if (month < otherDeath) {
    paid[PartSlot(p, Part::kSpouse)] = PaidOnRecord(dollars, SpouseAmountIn(s, c, p, month), m, q);
    return;
  }
  if (month < SurvivorFrom(s, p, otherDeath)) return;
  const double survivor = PaidOnRecord(dollars, SurvivorAmountOf(s, c, p), m, q);
  if (survivor <= own) return;
  own = 0;
  paid[PartSlot(p, Part::kSurvivor)] = survivor;
}

// The months before today's are past and pay nothing here.
YearAmounts PaidInYear(const Setting& s, const CaseState& c, const YearDollars& dollars) {
  YearAmounts paid{};
  for (int m = 0; m < 12; ++m) {
    const Month month = MonthOf(dollars.year, m + 1);
    if (month < s.household->today) continue;
    for (size_t p = 0; p < s.members.size(); ++p)
      if (month < s.members[p].death) PayPerson(s, c, dollars, static_cast<int>(p), m, paid[m]);
  }
  return paid;
}

// A person's wages count in the years the person lives in, up to the year of the death.
double WagesIn(const Member& m, int year) {
  if (year > m.death.Year()) return 0;
  const auto found = m.person->wages.find(year);
  return found == m.person->wages.end() ? 0 : found->second;
}

TestedYear TestedIn(const Setting& s, const YearAmounts& paid, int year) {
  if (!s.exempt) return {};
  std::array<TestedPerson, kPersons> persons{};
  for (size_t p = 0; p < s.members.size(); ++p)
    persons[p] = {WagesIn(s.members[p], year), s.members[p].months.fullRetirement};
  return TestYear(year, s.household->today, paid, persons, *s.exempt, s.rates);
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

CaseYear SummedYear(const Setting& s, const YearAmounts& paid, const TestedYear& tested, int year) {
  CaseYear sums;
  double total = 0;
  for (int slot = 0; slot < kHouseholdParts; ++slot) {
    double nominal = 0;
    for (int m = 0; m < 12; ++m) nominal += paid[m][slot] - tested.withheld[m][slot];
    total += nominal;
    PersonYear& person = sums.persons[slot / kPartsPerPerson];
    const double today = RowInTodaysDollars(s.rates, year, nominal);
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
  sums.total = RowInTodaysDollars(s.rates, year, total);
  return sums;
}

// The year's amounts, the earnings test on them and, in the year of a full retirement age
// with months withheld before it, the amounts from that month on worked out again and
// tested anew: the months withheld before it stay the same.
CaseYear CaseYearOf(const Setting& s, CaseState& c, const YearDollars& dollars) {
  const int year = dollars.year;
  YearAmounts paid = PaidInYear(s, c, dollars);
  TestedYear tested = TestedIn(s, paid, year);
  if (AddMonthsWithheld(s, c, tested, year)) {
    paid = PaidInYear(s, c, dollars);
    tested = TestedIn(s, paid, year);
  }
  return SummedYear(s, paid, tested, year);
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

}  // namespace

std::vector<HouseholdRow> HouseholdRows(const Household& household) {
  const Setting s = SettingOf(household);
  CaseState base = BaseCase(s);
  CaseState option = OptionCase(s);
  const std::vector<FilingPerson> filing = FilingPersons(s);
  const int workerBirthYear = TableBirthYear(household.worker.birth);
  std::vector<HouseholdRow> rows;
  for (int year = FirstRowYear(s); year <= LastRowYear(s); ++year) {
    const YearDollars dollars = YearDollarsOf(s, year);
    rows.push_back({year, year - workerBirthYear, CaseYearOf(s, base, dollars),
                    CaseYearOf(s, option, dollars), FilingOfYear(year, filing)});
  }
  return rows;
}

}  // namespace velmora
