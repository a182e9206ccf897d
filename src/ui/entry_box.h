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

// The same box with a caption in place of the prompt, one that names the field and its
// value now ("Other income at 64, now $4,000"), so that the user knows what is changed
// and what an empty entry keeps.
std::string ReadNamedEntry(Kit& kit, int16_t topRow, int16_t bottomRow, int16_t rightColumn,
                           std::string_view caption);

}  // namespace velmora::ui
