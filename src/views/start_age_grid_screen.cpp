#include "views/start_age_grid_screen.h"

#include "results/figure_range.h"
#include "views/decision_grid.h"
#include "views/grid_text.h"
#include "views/text_window.h"

namespace velmora {

void ShowStartAgeGrid(Session& s) {
  const DecisionGrid grid = ComputeDecisionGrid(s.plan);
  if (grid.outOfRange) {
    ShowFiguresOutOfRange(s);
    return;
  }
  ShowTextWindow(s.kit, "START-AGE GRID", TextLines(GridText(grid, kTextWindowWidth)));
}

}  // namespace velmora
