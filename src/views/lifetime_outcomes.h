#pragma once
// What the starts of a plan come to over every pair of lifetimes: the present value today
// of the yearly differences, each lifetime taken as a plan of its own, for each last year
// of life of the worker and of the spouse from their current ages to the life table's
// last age.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/calculation.h"
#include "plan/plan.h"
#include "results/figure_range.h"

namespace velmora {

struct StartPair {
  int16_t worker;
  int16_t spouse;  // 0 for a single worker
};

// The first calculation of the outcomes with a figure out of range: its lives and the
// figure. The outcomes are then no figures to weigh.
struct LivesOutOfRange {
  int life;
  int spouseLife;
  FigureOutOfRange figure;
};

class LifetimeOutcomes {
 public:
  explicit LifetimeOutcomes(const PlanInputs& in);

  int FirstLife() const { return firstLife_; }
  // For a single worker there is one spouse's life, 0, which stands for none.
  int FirstSpouseLife() const { return firstSpouseLife_; }
  int LastSpouseLife() const { return lastSpouseLife_; }
  static int LastLife();

  double At(int life, int spouseLife) const { return values_[Index(life, spouseLife)]; }
  double& At(int life, int spouseLife) { return values_[Index(life, spouseLife)]; }

  std::optional<LivesOutOfRange> outOfRange;

 private:
  std::size_t Index(int life, int spouseLife) const {
    return static_cast<size_t>(life - firstLife_) * spouseLives_ +
           static_cast<size_t>(spouseLife - firstSpouseLife_);
  }
  int firstLife_;
  int firstSpouseLife_;
  int lastSpouseLife_;
  std::size_t spouseLives_;
  std::vector<double> values_;
};

// Every pair of lifetimes a full calculation of its own: the plan with the two lives in
// place of its own (SetLivesAndFloors), its starts and every other input and table as it has them.
LifetimeOutcomes OutcomesByEveryRun(const Plan& plan);

// The same figures from far fewer calculations. The years up to a death are those of
// every plan in which the other lives on beyond it, and what follows a death depends
// on that death alone: so one run with the other living to the table's end gives the
// outcome of every later death of the other.
// The BASE CASE rows of each pair of lives are taken from shared, which serves every
// pair of starts of the plan.
LifetimeOutcomes SharedOutcomes(const Plan& plan, SharedRows& shared);

}  // namespace velmora
