#include "views/odds.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "engine/calculation.h"
#include "engine/person_months.h"
#include "engine/plan_household.h"
#include "plan/birth_date.h"
#include "plan/clock.h"
#include "views/crossover.h"
#include "views/start_ages.h"

namespace velmora {
namespace {

// The threads that weigh the starts: as many as the machine has cores, up to a few that
// leave a larger machine to its other work. The figures do not depend on their number.
size_t OddsThreads() {
  constexpr unsigned kMostThreads = 8;
  return std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
}

const BenefitLaw& LawOf(const PlanInputs& in) {
  return *RuleSetDataOf(in.rules).currentBenefitLaw;
}

LifetimeOdds WorkerOdds(const PlanInputs& in) {
  const int birthYear = TableBirthYear(WorkerBirthDate(in, LawOf(in)));
  return LifetimeOdds(in.lifeTable, in.sex, birthYear, in.currentAge, in.mortality);
}

std::optional<LifetimeOdds> SpouseOdds(const PlanInputs& in) {
  if (in.spouseAge <= 0) return std::nullopt;
  const int birthYear = TableBirthYear(SpouseBirthDate(in, LawOf(in)));
  return LifetimeOdds(in.lifeTable, in.spouseSex, birthYear, in.spouseAge, in.mortality);
}

std::vector<StartPair> StartPairs(const PlanInputs& in) {
  std::vector<StartPair> pairs;
  const StartAgeRange workerStarts = WorkerStartAges(in);
  const StartAgeRange spouseStarts = in.spouseAge > 0 ? SpouseStartAges(in) : StartAgeRange{0, 0};
  for (int16_t s = workerStarts.first; s <= workerStarts.last; ++s)
    for (int16_t t = spouseStarts.first; t <= spouseStarts.last; ++t) pairs.push_back({s, t});
  return pairs;
}

// One person's start: an age in years and months and the month it means.
struct PersonStart {
  int16_t years = 0;
  int16_t months = 0;
  Month month;
};

PersonStart StartInMonth(const BirthDate& birth, Month month) {
  const int age = month - MonthOfAttaining(birth, 0);
  return {static_cast<int16_t>(age / 12), static_cast<int16_t>(age % 12), month};
}

// Every month a person can still start in, from the later of today's month and the first
// month of eligibility to the month of attaining the last start age (today's alone when
// that is past); a start already made alone.
std::vector<PersonStart> StartMonthsOf(const BirthDate& birth, const std::optional<Month>& started,
                                       const BenefitLaw& law, Month today) {
  if (started) return {StartInMonth(birth, *started)};
  const Month first = std::max(today, PersonMonthsOf(law, birth).firstOwn);
  const Month last = std::max(first, MonthOfAttaining(birth, 12 * kLastStartAge));
  std::vector<PersonStart> starts;
  for (Month month = first; month <= last; month = month + 1)
    starts.push_back(StartInMonth(birth, month));
  return starts;
}

std::vector<MonthStarts> EveryStartMonth(const PlanInputs& in) {
  const BenefitLaw& law = LawOf(in);
  const Month today = TodayMonth(ClockOfRun(), law.currentYear);
  const std::vector<PersonStart> workerStarts =
      StartMonthsOf(WorkerBirthDate(in, law), in.started, law, today);
  const std::vector<PersonStart> spouseStarts =
      in.spouseAge > 0 ? StartMonthsOf(SpouseBirthDate(in, law), in.spouseStarted, law, today)
                       : std::vector<PersonStart>{PersonStart{}};
  std::vector<MonthStarts> pairs;
  for (const PersonStart& s : workerStarts)
    for (const PersonStart& t : spouseStarts)
      pairs.push_back({s.years, s.months, t.years, t.months, s.month, t.month});
  return pairs;
}

// The plan's own starts, as the month search tells them.
MonthStarts PlanStarts(const Plan& plan) {
  const PlanInputs& in = plan.inputs;
  const BenefitLaw& law = LawOf(in);
  const Household household = HouseholdOf(plan, law, ClockOfRun());
  const HouseholdStarts starts = StartsOf(household);
  const auto startOf = [](int16_t years, int16_t months, const std::optional<Month>& started,
                          const BirthDate& birth, Month month) {
    return started ? StartInMonth(birth, *started) : PersonStart{years, months, month};
  };
  const PersonStart worker = startOf(in.retirementAge, in.retirementMonths, in.started,
                                     household.worker.birth, starts.option[0]);
  if (!household.spouse) return {worker.years, worker.months, 0, 0, worker.month, Month{}};
  const PersonStart spouse = startOf(in.spouseRetirementAge, in.spouseRetirementMonths,
                                     in.spouseStarted, household.spouse->birth, starts.option[1]);
  return {worker.years, worker.months, spouse.years, spouse.months, worker.month, spouse.month};
}

// The expected value and the chances of the outcomes of one start (pair) over every pair
// of lives.
template <class Entry>
void Weigh(const Odds& odds, const LifetimeOutcomes& outcomes, Entry& entry) {
  for (int life = outcomes.FirstLife(); life <= outcomes.LastLife(); ++life) {
    const double lifeChance = odds.worker.LastYear(life);
    for (int spouseLife = outcomes.FirstSpouseLife(); spouseLife <= outcomes.LastSpouseLife();
         ++spouseLife) {
      const double chance =
          odds.spouse ? lifeChance * odds.spouse->LastYear(spouseLife) : lifeChance;
      const double outcome = outcomes.At(life, spouseLife);
      entry.expected += chance * outcome;
      if (outcome > 0) entry.chanceAhead += chance;
      if (outcome < 0) entry.chanceBehind += chance;
    }
  }
}

// The plan with the OPTION CASE starts of a month (pair); a start already made stays.
Plan StartedIn(const Plan& plan, const MonthStarts& starts) {
  Plan started = plan;
  started.inputs.retirementAge = starts.workerYears;
  started.inputs.retirementMonths = starts.workerMonths;
  if (plan.inputs.spouseAge > 0) {
    started.inputs.spouseRetirementAge = starts.spouseYears;
    started.inputs.spouseRetirementMonths = starts.spouseMonths;
  }
  return started;
}

MonthOddsEntry WeighMonths(const Plan& plan, const Odds& odds, const MonthStarts& starts,
                           SharedRows& shared) {
  MonthOddsEntry entry;
  entry.starts = starts;
  Weigh(odds, SharedOutcomes(StartedIn(plan, starts), shared), entry);
  return entry;
}

// The crossover of the starts with the plan's own lives, and the chance to live to it.
void AddCrossover(const Plan& plan, const Odds& odds, OddsEntry& entry) {
  Plan work = plan;
  StartWorkerAt(work.inputs, entry.starts.worker);
  if (odds.spouse) StartSpouseAt(work.inputs, entry.starts.spouse);
  RunCalculation(work);
  entry.crossoverAge = CrossoverAge(work);
  if (!entry.crossoverAge) return;
  const int age = *entry.crossoverAge;
  const double workerAlive = odds.worker.AliveAt(age);
  entry.chanceToReach =
      odds.spouse
          ? 1 - (1 - workerAlive) * (1 - odds.spouse->AliveAt(age - plan.inputs.ageDifference))
          : workerAlive;
}

// The largest expected value; a tie goes to the earlier entry.
template <class Entry>
size_t BestOf(const std::vector<Entry>& entries) {
  size_t best = 0;
  for (size_t i = 1; i < entries.size(); ++i)
    if (entries[i].expected > entries[best].expected) best = i;
  return best;
}

// Works out each of count starts by weigh(i, shared) on a few threads, each with the rows
// shared between its own starts: every figure is the same whichever thread works it out.
// The calling thread works too and tells progress, when given, of the share done after
// each of its starts; when progress returns false no more starts are begun. Returns
// which starts were worked out.
template <class WeighOne>
std::vector<bool> WeighEvery(size_t count, const WeighOne& weigh, const OddsProgress& progress) {
  std::vector<char> done(count, 0);
  std::atomic<size_t> next = 0;
  std::atomic<size_t> finished = 0;
  std::atomic<bool> stopped = false;
  const auto work = [&](bool tells) {
    SharedRows shared;
    for (size_t i = next++; i < count && !stopped; i = next++) {
      weigh(i, shared);
      done[i] = 1;
      const size_t share = ++finished;
      if (tells && progress && !progress(static_cast<double>(share) / count)) stopped = true;
    }
  };
  std::vector<std::thread> threads;
  for (size_t t = 1; t < std::min(count, OddsThreads()); ++t) threads.emplace_back(work, false);
  work(true);
  for (std::thread& thread : threads) thread.join();
  return {done.begin(), done.end()};
}

void WeighWholeYears(const Plan& plan, Odds& odds) {
  const std::vector<StartPair> pairs = StartPairs(plan.inputs);
  odds.entries.resize(pairs.size());
  std::vector<std::optional<LivesOutOfRange>> outOfRange(pairs.size());
  WeighEvery(pairs.size(),
             [&](size_t i, SharedRows& shared) {
               OddsEntry& entry = odds.entries[i];
               entry.starts = pairs[i];
               Plan started = plan;
               StartWorkerAt(started.inputs, pairs[i].worker);
               if (odds.spouse) StartSpouseAt(started.inputs, pairs[i].spouse);
               const LifetimeOutcomes outcomes = SharedOutcomes(started, shared);
               outOfRange[i] = outcomes.outOfRange;
               Weigh(odds, outcomes, entry);
               AddCrossover(plan, odds, entry);
             },
             {});
  // The first pair out of range is the first in their order.
  for (size_t i = 0; i < pairs.size() && !odds.outOfRange; ++i)
    if (outOfRange[i]) odds.outOfRange = OddsOutOfRange{pairs[i], *outOfRange[i]};
  odds.best = BestOf(odds.entries);
}

void SearchMonths(const Plan& plan, Odds& odds, const OddsProgress& progress) {
  const std::vector<MonthStarts> starts = EveryStartMonth(plan.inputs);
  std::vector<MonthOddsEntry> entries(starts.size());
  const std::vector<bool> done = WeighEvery(
      starts.size(),
      [&](size_t i, SharedRows& shared) {
        entries[i] = WeighMonths(plan, odds, starts[i], shared);
      },
      progress);
  for (size_t i = 0; i < entries.size(); ++i)
    if (done[i]) odds.months.push_back(entries[i]);
  odds.searchComplete = odds.months.size() == entries.size();
  odds.bestMonth = BestOf(odds.months);
}

}  // namespace

std::optional<std::string> OddsRefusal(const PlanInputs& in) {
  // Only current law says what a death before the start leaves the survivor.
  if (!RuleSetDataOf(in.rules).currentBenefitLaw)
    return "the odds follow the rules of current law (--rules 2026 or 2027): the rules of "
           "1994 have no rule for a death before the start age, and the life table is of 2023";
  if (in.sex == Sex::kUnknown)
    return "the odds need the worker's sex: \"sex\": \"female\" or \"male\" in the plan file";
  if (in.spouseAge > 0 && in.spouseSex == Sex::kUnknown)
    return "the odds need the spouse's sex: \"spouseSex\": \"female\" or \"male\" in the plan "
           "file";
  // A dollar of the last row of the longest lives, that of the younger's attaining 120,
  // today.
  const int years = kLifeTableLastAge + 1 -
                    std::min(in.currentAge, in.spouseAge > 0 ? in.spouseAge : in.currentAge);
  const double yearly = 1.0 + in.interestRate / 100.0;
  if (!(yearly > 0) || !std::isfinite(std::pow(yearly, -years)))
    return "the odds take every year's value today at the interest rate, which must be above "
           "-100 % and far enough from it that the last years' values are figures";
  return std::nullopt;
}

Odds ComputeOdds(const Plan& plan, const OddsProgress& progress) {
  Plan calculated = plan;
  RunCalculation(calculated);
  const int birthYear = TableBirthYear(WorkerBirthDate(plan.inputs, LawOf(plan.inputs)));
  Odds odds{calculated.inputs,
            &LifeTableOf(plan.inputs.lifeTable, birthYear),
            WorkerOdds(plan.inputs),
            SpouseOdds(plan.inputs),
            {},
            0,
            {},
            0,
            {},
            true,
            std::nullopt};
  WeighWholeYears(plan, odds);
  SharedRows shared;
  odds.planStarts = WeighMonths(plan, odds, PlanStarts(plan), shared);
  SearchMonths(plan, odds, progress);
  return odds;
}

}  // namespace velmora
