#pragma once
// The sentences that read the odds: the best start, what the plan's own starts are
// expected to cost against it, and how far each person's start moves the expected value.
// They go by every start month when the month search went to its end, else by the
// whole-year table.

#include <optional>
#include <string>
#include <vector>

#include "views/odds.h"

namespace velmora {

// The starts the sentences weigh, the best of them and the plan's own when it is one of
// them. Whole-year starts have no calendar month (Month{}) and no months past the age.
struct ReadStarts {
  std::vector<MonthOddsEntry> starts;
  size_t best = 0;
  std::optional<MonthOddsEntry> plan;
  bool byMonth = false;
};

ReadStarts StartsToRead(const Odds& odds);

// How far the expected value moves over one person's starts, the other's held at the
// best: the largest value less the smallest, and how many starts that person has.
struct StartSpread {
  double dollars = 0;
  size_t starts = 0;
};
StartSpread WorkerSpread(const ReadStarts& read);
StartSpread SpouseSpread(const ReadStarts& read);

// "On the odds, start at 69 and 8 months, in February 2034: $24,137 ahead of the BASE
// CASE, ahead in 61 % of lifetimes."
std::string OddsReading(const Odds& odds);

// What the plan's own starts are expected to cost against the best; empty when the
// plan's starts are not among those weighed.
std::string PlanStartsReading(const Odds& odds);

// "Your start moves the expected value by up to $110,214 with your spouse's at its
// best, your spouse's by up to $8,730 with yours at its best: your choice matters more."
std::string SpreadReading(const Odds& odds);

// The three sentences, those that apply, after a note when the month search was stopped.
std::vector<std::string> FullReading(const Odds& odds);

}  // namespace velmora
