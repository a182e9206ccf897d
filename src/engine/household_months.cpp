#include "engine/household_months.h"

#include <algorithm>

#include "engine/monthly_amounts.h"

namespace velmora {
namespace {

struct Member {
  const HouseholdPerson* person;
  PersonMonths months;
  Month death;
};

Claimant ClaimantOf(const Member& m, Month start) {
  return {m.months, Fraction(m.person->benefit), start};
}

// Credits of the start's own year take effect only from the next January.
Month FullMonthOf(const Member& m, Month start) {
  if (start < m.months.fullRetirement) return start;
  return std::max(start, JanuaryOf(start.Year() + 1));
}

PersonMonth PersonMonthOf(const BenefitLaw& law, const std::vector<Member>& members,
                          const std::array<Month, kPersons>& starts, size_t p) {
  PersonMonth paid{starts[p], FullMonthOf(members[p], starts[p])};
  const Claimant person = ClaimantOf(members[p], starts[p]);
  if (members.size() > 1) {
    const Claimant other = ClaimantOf(members[1 - p], starts[1 - p]);
    paid.paidFrom = std::max(paid.paidFrom, other.start);
    paid.spouse = Paid(SpouseAmount(law, person, other, paid.paidFrom));
  }
  paid.own = Paid(OwnAmount(law, person, paid.paidFrom));
  return paid;
}

// Survivor p on the record of the other, who dies in `death`.
int64_t SurvivorPaid(const Household& h, const std::vector<Member>& members,
                     const std::array<Month, kPersons>& starts, size_t p, Month death) {
  const Member& survivor = members[p];
  const Month from = SurvivorFrom(h.survivorStart, survivor.months, death);
  const Fraction amount = SurvivorAmount(*h.law, ClaimantOf(members[1 - p], starts[1 - p]), death,
                                         survivor.months, from);
  const Fraction own =
      starts[p] <= from ? OwnAmount(*h.law, ClaimantOf(survivor, starts[p]), from) : Fraction(0);
  return PaidToSurvivor(amount, own);
}

CaseMonths CaseMonthsOf(const Household& h, const std::vector<Member>& members,
                        const std::array<Month, kPersons>& starts, Month firstDeath) {
  CaseMonths c;
  for (size_t p = 0; p < members.size(); ++p) {
    c.persons[p] = PersonMonthOf(*h.law, members, starts, p);
    if (members.size() > 1) c.survivors[p] = SurvivorPaid(h, members, starts, p, firstDeath);
  }
  return c;
}

Member MemberOf(const BenefitLaw& law, const HouseholdPerson& person) {
  return {&person, PersonMonthsOf(law, person.birth), DeathMonth(person.birth, person.lastAge)};
}

}  // namespace

HouseholdMonths HouseholdMonthsOf(const Household& household) {
  std::vector<Member> members{MemberOf(*household.law, household.worker)};
  if (household.spouse) members.push_back(MemberOf(*household.law, *household.spouse));
  HouseholdMonths months;
  months.persons = static_cast<int>(members.size());
  months.firstDeath = members[0].death;
  for (const Member& m : members) months.firstDeath = std::min(months.firstDeath, m.death);
  const HouseholdStarts starts = StartsOf(household);
  months.base = CaseMonthsOf(household, members, starts.base, months.firstDeath);
  months.option = CaseMonthsOf(household, members, starts.option, months.firstDeath);
  return months;
}

}  // namespace velmora
