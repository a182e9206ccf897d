#pragma once
// A message the user reads and puts away with Enter: what an action did, or why it could
// not.

#include <string_view>

#include "ui/kit.h"

namespace velmora::ui {

// The text word-wrapped in a box over the middle of the screen, with one button "OK".
void ShowNotice(Kit& kit, std::string_view text);

}  // namespace velmora::ui
