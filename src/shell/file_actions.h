#pragma once
// The items of the Files menu under current law. Each asks for a path, does its one
// thing and says what came of it; whatever fails leaves the session's plan as it was.

#include "session/session.h"

namespace velmora {

// Reads a plan file into the session; from then on the plan is kept in that file.
void OpenPlan(Session& s);

// Writes the plan to a file, which becomes the session's save file.
void SaveAs(Session& s);

// Reads the worker's earnings record (as --earnings) and works out the benefit from it.
void LoadStatement(Session& s);

// Writes the report, as the printer would print it, to a file.
void PrintToFile(Session& s);

}  // namespace velmora
