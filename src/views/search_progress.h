#pragma once
// The month search's progress on a line of its own, shown once the search has run for a
// tenth of a second, so that a quick search does not flash; Esc stops the search.

#include <functional>

#include "ui/kit.h"
#include "views/odds.h"

namespace velmora {

class SearchProgress {
 public:
  // Seconds from any fixed moment.
  using Clock = std::function<double()>;

  SearchProgress(ui::Kit& kit, Clock clock);
  ~SearchProgress();
  SearchProgress(const SearchProgress&) = delete;
  SearchProgress& operator=(const SearchProgress&) = delete;

  // What ComputeOdds is told; it lives as long as this.
  OddsProgress Callback();
  // Shows the share done; false once Esc has been pressed.
  bool Step(double done);

 private:
  void Show(double done);

  ui::Kit& kit_;
  Clock clock_;
  double start_ = 0;
  double lastShown_ = 0;
  bool shown_ = false;
  bool stopped_ = false;
};

// The steady clock in seconds.
double SteadySeconds();

}  // namespace velmora
