#pragma once
// The main screen: the menu bar over a field of dots.

#include "session/session.h"

namespace velmora {

void DefineMenus(Session& s);
void DrawMainBackground(Session& s);
// Takes the status line off the main screen, leaving the background of its row, until
// the next RedrawMainScreen.
void ClearStatusLine(Session& s);
// Redraws the whole main screen and resets the menu bar; screens call it when they end.
void RedrawMainScreen(Session& s);

}  // namespace velmora
