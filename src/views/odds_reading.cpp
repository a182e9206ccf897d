/*
 * Turns weighed odds into English sentences about the best start, the cost of the plan's own
 * starts and the spread of the expected value. Each reading goes through StartsToRead, which
 * reduces the odds to one list of starts, by month or by whole year, so that the sentences of one
 * text compare like with like. The spreads are taken over that list with the other person's start
 * held at the best. A reading that does not apply returns an empty string, which FullReading
 * leaves out.
 */
#include "views/odds_reading.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "views/view_text.h"

namespace velmora {
namespace {

std::string Percent(double chance) {
  return Printed("%.0f %%", 100 * chance);
}

// The months past the age stay 0 and the calendar months stay Month{}; AgeText takes these as the
// sign to print the age alone, so a whole-year start reads "at 70".
MonthOddsEntry WholeYearStart(const OddsEntry& entry) {
  MonthOddsEntry start;
  start.starts.workerYears = entry.starts.worker;
  start.starts.spouseYears = entry.starts.spouse;
  start.expected = entry.expected;
  start.chanceAhead = entry.chanceAhead;
  start.chanceBehind = entry.chanceBehind;
  return start;
}

// The plan's own starts among the whole years: only a start without months past the age.
std::optional<MonthOddsEntry> PlanWholeYearStart(const Odds& odds) {
  const PlanInputs& in = odds.inputs;
  // A plan at 67 and 3 months has no row of its own in the whole-year table, so it counts as
  // absent rather than being read as a start at 67.
  if (in.retirementMonths != 0 || (odds.spouse && in.spouseRetirementMonths != 0))
    return std::nullopt;
  for (const OddsEntry& entry : odds.entries)
    if (entry.starts.worker == in.retirementAge &&
        (!odds.spouse || entry.starts.spouse == in.spouseRetirementAge))
      return WholeYearStart(entry);
  // Reached when the plan's age, or the pair of ages, is not among the starts the table offers.
  return std::nullopt;
}

// 69 years, 8 months and no calendar month give "69 and 8 months"; 0 months are left out, and so
// is a Month{}.
std::string AgeText(int years, int months, Month month) {
  std::string text = std::to_string(years);
  if (months != 0) text += " and " + std::to_string(months) + (months == 1 ? " month" : " months");
  if (month != Month{}) text += ", in " + MonthName(month);
  return text;
}

// "at 69 and 8 months, in February 2034, with your spouse at 65", or "at 70 with your
// spouse at 67" for whole years.
std::string StartsText(const MonthStarts& starts, bool couple) {
  std::string text = "at " + AgeText(starts.workerYears, starts.workerMonths, starts.worker);
  if (couple)
    text += std::string(starts.worker != Month{} ? "," : "") + " with your spouse at " +
            AgeText(starts.spouseYears, starts.spouseMonths, starts.spouse);
  return text;
}

// The BASE CASE has each person start at the normal retirement age with no months past it. The
// calendar month is not compared, so the test serves both kinds of start.
bool IsBaseCase(const Odds& odds, const MonthStarts& starts) {
  const PlanInputs& in = odds.inputs;
  return starts.workerYears == in.normalRetirementAge && starts.workerMonths == 0 &&
         (!odds.spouse ||
          (starts.spouseYears == in.spouseNormalRetirementAge && starts.spouseMonths == 0));
}

bool SameStart(int years, int months, int otherYears, int otherMonths) {
  return years == otherYears && months == otherMonths;
}

// The spread over the starts that `holds` keeps, those with the other person at the best.
StartSpread SpreadOver(const ReadStarts& read,
                       const std::function<bool(const MonthStarts&, const MonthStarts&)>& holds) {
  StartSpread spread;
  if (read.starts.empty()) return spread;
  const MonthStarts& best = read.starts[read.best].starts;
  // Both ends begin at the best start's own value, which both callers' tests keep, so the spread
  // cannot be negative. Kept values of 100, 40 and -10 give 110 dollars over 3 starts.
  double low = read.starts[read.best].expected;
  double high = low;
  for (const MonthOddsEntry& entry : read.starts) {
    if (!holds(entry.starts, best)) continue;
    low = std::min(low, entry.expected);
    high = std::max(high, entry.expected);
    ++spread.starts;
  }
  spread.dollars = high - low;
  return spread;
}

std::string CouplesSpreadReading(const StartSpread& worker, const StartSpread& spouse) {
  // A count of 1 means that the person has no other start to compare, so that person's spread says
  // nothing about a choice.
  if (worker.starts <= 1 && spouse.starts <= 1) return "";
  if (worker.starts <= 1)
    return "Only your spouse's start is still to choose: it moves the expected value by up to " +
           DollarText(spouse.dollars) + ".";
  if (spouse.starts <= 1)
    return "Only your start is still to choose: it moves the expected value by up to " +
           DollarText(worker.dollars) + ".";
  const std::string workerDollars = DollarText(worker.dollars);
  const std::string spouseDollars = DollarText(spouse.dollars);
  // Compared in whole dollars, so that a difference of cents does not name a winner: 8730.2 and
  // 8730.4 both round to 8730 and the choices matter alike.
  const double difference = std::round(worker.dollars) - std::round(spouse.dollars);
  const char* matters = difference > 0   ? "your choice matters more"
                        : difference < 0 ? "your spouse's choice matters more"
                                         : "the two choices matter alike";
  return "Your start moves the expected value by up to " + workerDollars +
         " with your spouse's at its best, your spouse's by up to " + spouseDollars +
         " with yours at its best: " + matters + ".";
}

}  // namespace

ReadStarts StartsToRead(const Odds& odds) {
  ReadStarts read;
  // A stopped search may not have reached the true best month, so its partial list is passed over
  // and the whole-year table is read instead.
  if (!odds.months.empty() && odds.searchComplete) {
    read.starts = odds.months;
    // The best is an index into the list chosen, so each branch must set the two together.
    read.best = odds.bestMonth;
    read.plan = odds.planStarts;
    read.byMonth = true;
    return read;
  }
  for (const OddsEntry& entry : odds.entries) read.starts.push_back(WholeYearStart(entry));
  read.best = odds.best;
  read.plan = PlanWholeYearStart(odds);
  return read;
}

// Keeps the starts whose spouse's age equals that of the best. For a single worker the spouse's
// fields are 0 in every start, so all of them count.
StartSpread WorkerSpread(const ReadStarts& read) {
  return SpreadOver(read, [](const MonthStarts& s, const MonthStarts& best) {
    return SameStart(s.spouseYears, s.spouseMonths, best.spouseYears, best.spouseMonths);
  });
}

StartSpread SpouseSpread(const ReadStarts& read) {
  return SpreadOver(read, [](const MonthStarts& s, const MonthStarts& best) {
    return SameStart(s.workerYears, s.workerMonths, best.workerYears, best.workerMonths);
  });
}

std::string OddsReading(const Odds& odds) {
  const ReadStarts read = StartsToRead(odds);
  if (read.starts.empty()) return "";
  const MonthOddsEntry& best = read.starts[read.best];
  const std::string text = "On the odds, start " + StartsText(best.starts, odds.spouse.has_value());
  if (IsBaseCase(odds, best.starts))
    return text + ": the BASE CASE itself, as no other start is worth more.";
  // Both chances are sums of chances that are 0 or more, so a total of 0 means that no lifetime
  // with a chance of its own comes out ahead or behind.
  if (best.chanceAhead + best.chanceBehind == 0)
    return text + ": no different from the BASE CASE in any lifetime.";
  // The words carry the sign, so the amount is printed without it: an expected -1200 reads as
  // 1,200 dollars behind.
  return text + ": " + DollarText(std::fabs(best.expected)) +
         (best.expected < 0 ? " behind" : " ahead of") + " the BASE CASE, ahead in " +
         Percent(best.chanceAhead) + " of lifetimes.";
}

std::string PlanStartsReading(const Odds& odds) {
  const ReadStarts read = StartsToRead(odds);
  if (!read.plan || read.starts.empty()) return "";
  const MonthOddsEntry& best = read.starts[read.best];
  const std::string text =
      "The plan starts you " + StartsText(read.plan->starts, odds.spouse.has_value()) + ": ";
  // Rounding before subtracting makes the cost agree with the two whole-dollar amounts: 24137.4
  // against 20000.6 gives 24137 - 20001 = 4136, where the exact difference would round to 4137.
  const double cost = std::round(best.expected) - std::round(read.plan->expected);
  // Covers a plan that is itself the best start as well as one that equals it in whole dollars.
  if (cost <= 0) return text + "on the odds no start is worth more.";
  return text + "on the odds that is expected to cost " + DollarText(cost) +
         " against the best start (" + DollarText(read.plan->expected) + " instead of " +
         DollarText(best.expected) + " against the BASE CASE).";
}

std::string SpreadReading(const Odds& odds) {
  const ReadStarts read = StartsToRead(odds);
  const StartSpread worker = WorkerSpread(read);
  if (odds.spouse) return CouplesSpreadReading(worker, SpouseSpread(read));
  if (worker.starts <= 1) return "";
  return "Your start moves the expected value by up to " + DollarText(worker.dollars) +
         " from the worst start to the best.";
}

// The note on a stopped search comes first, since it tells which starts the sentences after it go
// by. The loop takes each sentence by value because the elements of an initializer list are const
// and could not be moved from.
std::vector<std::string> FullReading(const Odds& odds) {
  std::vector<std::string> sentences;
  if (!odds.searchComplete)
    sentences.push_back(
        "The search of every start month was stopped: what follows goes by the whole-year "
        "starts.");
  for (std::string sentence : {OddsReading(odds), PlanStartsReading(odds), SpreadReading(odds)})
    if (!sentence.empty()) sentences.push_back(std::move(sentence));
  return sentences;
}

}  // namespace velmora
