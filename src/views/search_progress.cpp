#include "views/search_progress.h"

#include <chrono>
#include <cmath>
#include <utility>

#include "views/view_text.h"

namespace velmora {
namespace {

constexpr int16_t kWindow = 8;
constexpr double kQuietSeconds = 0.1;
// The line is drawn again, and Esc looked for, at most this often: a screen update for
// every start pair would slow the search it tells of.
constexpr double kRedrawSeconds = 0.05;

}  // namespace

SearchProgress::SearchProgress(ui::Kit& kit, Clock clock)
    : kit_(kit), clock_(std::move(clock)), start_(clock_()) {}

SearchProgress::~SearchProgress() {
  if (!shown_) return;
  kit_.CloseWindow(kWindow);
  kit_.ShowMouse();
}

OddsProgress SearchProgress::Callback() {
  return [this](double done) { return Step(done); };
}

bool SearchProgress::Step(double done) {
  if (stopped_) return false;
  const double now = clock_() - start_;
  if (now < kQuietSeconds || (shown_ && now - lastShown_ < kRedrawSeconds)) return true;
  lastShown_ = now;
  Show(done);
  stopped_ = kit_.EscPressed();
  return !stopped_;
}

void SearchProgress::Show(double done) {
  if (!shown_) {
    kit_.HideMouse();
    kit_.OpenWindow(kWindow, 12, 16, 12, 64, 0, 7, 0, 7, 0, 0, 0, 0, -1, 1, "");
    shown_ = true;
  }
  kit_.ClearWindow();
  kit_.LocateInWindow(1, 3);
  kit_.PrintInWindow(
      -1, Printed("Searching every start month: %.0f %%  Esc stops", std::floor(100 * done)));
}

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace velmora
