#include "instructions/instruction_pages.h"

namespace velmora {

constexpr InstructionScreen kOnlineHelpScreens[] = {
    {8, 11, 18, 70, 3,
     "                       HELP! "
     "| |"
     "To get detailed instructions, open the \"Instructions\" menu: click it with the mouse, "
     "press the highlighted letter I, or use the arrow keys. Then pick the category you want "
     "to read about."},
};

const InstructionPage kOnlineHelp{kOnlineHelpScreens, false};

}  // namespace velmora
