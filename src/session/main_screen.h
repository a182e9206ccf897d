#pragma once
// The main screen: the menu bar over a field of dots.

#include "session/session.h"

namespace velmora {

void DefineMenus(Session& s);
void DrawMainBackground(Session& s);
// Redraws the whole main screen and resets the menu bar; screens call it when they end.
void RedrawMainScreen(Session& s);

}  // namespace velmora
