#pragma once
// The modal entry box in which the user types one value.

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/kit.h"

namespace velmora::ui {

// Opens window 2 over screen rows topRow to bottomRow, columns 12 to rightColumn,
// shows the prompt and one edit field, and returns what was typed (possibly empty),
// whichever key ended the typing.
std::string ReadEntryText(Kit& kit, int16_t topRow, int16_t bottomRow, int16_t rightColumn,
                          std::string_view prompt);

}  // namespace velmora::ui
