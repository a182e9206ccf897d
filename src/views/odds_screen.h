#pragma once

#include <functional>

#include "session/session.h"
#include "views/odds.h"
#include "views/search_progress.h"

namespace velmora {

// The odds of the plan, as --odds writes them, in a window that scrolls: the whole-year
// table coloured by closeness to the best (marked where the screen has no colours),
// the progress of a long month search, which Esc stops, and the life table and the
// health adjustment on a line of their own, changed there with T, + and -. Without the
// sexes of both persons, a message that says where to enter them.
void ShowOdds(Session& s);

using OddsComputation = std::function<Odds(const Plan&, const OddsProgress&)>;
// The same with the odds and the clock given, for tests.
void ShowOddsWith(Session& s, const OddsComputation& compute, const SearchProgress::Clock& clock);

}  // namespace velmora
