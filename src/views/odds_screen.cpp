#include "views/odds_screen.h"

#include "results/figure_range.h"
#include "session/main_screen.h"
#include "views/odds.h"
#include "views/odds_text.h"
#include "views/text_window.h"

namespace velmora {
namespace {

bool SexesKnown(const PlanInputs& in) {
  return in.sex != Sex::kUnknown && (in.spouseAge <= 0 || in.spouseSex != Sex::kUnknown);
}

}  // namespace

void ShowOdds(Session& s) {
  if (!SexesKnown(s.plan.inputs)) {
    s.kit.AlertBox(4,
                   "||Enter your sex (and your spouse's) on the Age Data screen to see the "
                   "odds.|",
                   9, 2, 15, 79, "", "", "");
    RedrawMainScreen(s);
    return;
  }
  const Odds odds = ComputeOdds(s.plan);
  if (odds.outOfRange) {
    ShowFiguresOutOfRange(s);
    return;
  }
  ShowTextWindow(s.kit, "ODDS", TextLines(OddsText(odds, kTextWindowWidth)));
}

}  // namespace velmora
