#pragma once
// Inputs can be extreme enough (a COLA of -3E+38, inflation near -100 %) that the
// comparison holds figures that are no numbers at all: infinities, or NaN. Such results
// are never shown as if they were figures.

#include <cstdint>
#include <optional>
#include <string>

#include "plan/plan.h"
#include "session/session.h"

namespace velmora {

struct FigureOutOfRange {
  int16_t age;
  const char* column;  // the table's name, as in the CSV header
};

// The first figure of the calculated comparison (by age, then in the order of the
// columns) that is not finite, or nothing when all are.
std::optional<FigureOutOfRange> FirstFigureOutOfRange(const Plan& plan);

// The one-line message for standard error that names it.
std::string FigureOutOfRangeMessage(const FigureOutOfRange& figure);

// The first of the many runs of a view (the grid, the chart) whose figures are out of
// range: the start age and life expectancy it ran with, and the figure.
struct RunOutOfRange {
  int16_t startAge;
  int16_t lifeExpectancy;
  FigureOutOfRange figure;
};

// Keeps in first the calculated plan's figure out of range, unless first holds one.
void NoteRunOutOfRange(const Plan& calculated, std::optional<RunOutOfRange>& first);

std::string RunOutOfRangeMessage(const RunOutOfRange& run);

// Tells the user in a message box that the inputs give figures out of range, and
// redraws the main screen.
void ShowFiguresOutOfRange(Session& s);

// After RunCalculation: when a figure is out of range, tells the user so in a message box,
// redraws the main screen and returns true; the inputs stay as they are.
bool ReportFiguresOutOfRange(Session& s);

}  // namespace velmora
