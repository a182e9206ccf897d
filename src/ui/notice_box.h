#pragma once
// A message the user reads and puts away with Enter: what an action did, or why it could
// not, or a question with two answers.

#include <cstdint>
#include <string_view>

#include "ui/kit.h"

namespace velmora::ui {

// The text word-wrapped in a box over the middle of the screen, with one button "OK".
void ShowNotice(Kit& kit, std::string_view text);

// The same box with two buttons, starting on the first; 1 or 2 for the one chosen, 0 on Esc.
int16_t AskInNotice(Kit& kit, std::string_view text, std::string_view first,
                    std::string_view second);

}  // namespace velmora::ui
