#pragma once
// The decision grid as text of at most 80 columns, and as CSV in long form.

#include <string>

#include "views/decision_grid.h"

namespace velmora {

// The start-age table, the grid with the best start age of each row marked, and the
// grid's reading, the words wrapped to lines of lineWidth (the grid's own rows take 77 columns).
std::string GridText(const DecisionGrid& grid, int lineWidth = 80);

// One line per cell: lifeExpectancy,startAge,finalCumulativeWithInterest,crossoverAge,best.
std::string GridCsv(const DecisionGrid& grid);

}  // namespace velmora
