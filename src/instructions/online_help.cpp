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

// Under current law the help also says what the odds are.
constexpr InstructionScreen kOnlineHelpScreensCurrentLaw[] = {
    {8, 11, 18, 70, 3,
     "                       HELP! "
     "| |"
     "For detailed instructions, open the \"Instructions\" menu and pick a category."
     "| |"
     "Results / Odds: a life table gives the chance of dying at each age. The expected "
     "value averages every lifetime, each counted by its chance. Half of all people "
     "outlive their life expectancy."},
};

const InstructionPage kOnlineHelpCurrentLaw{kOnlineHelpScreensCurrentLaw, false};

}  // namespace velmora
