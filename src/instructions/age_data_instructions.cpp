#include "instructions/instruction_pages.h"

namespace velmora {

constexpr InstructionScreen kAgeDataScreens[] = {
    {4, 5, 23, 75, 2,
     "                      Age Data Input Requirements"
     "| |"
     "  Your ages set your normal retirement age, which is no longer 65 for"
     "|  anyone born after 1937, and the number of years of income and"
     "|  benefits that the program compares. Enter all ages in whole years."
     "|  The preset ages are already loaded; change only those that differ."
     "| |"
     "  Current Age       Your age today, from 20 to 65, normally below your"
     "|                    retirement age."
     "| |"
     "  Retirement Age    The age at which you plan to start your benefits,"
     "|                    from 62 to 70. It cannot be below your current age."
     "| |"
     "  Life Expectancy   Your own guess of how long you will live, up to 99"
     "|                    and above your retirement age. Try several ages to"
     "|                    see how the results change."},
    {5, 5, 22, 75, 3,
     "The preset ages assume that you have no spouse who qualifies for benefits. If you enter "
     "your spouse's ages, the program adds spouse benefits from your spouse's retirement age "
     "to your spouse's life expectancy, which may reach beyond your own."
     "| |"
     "To take the spouse out again, enter 0 as the spouse's age. The spouse data then no "
     "longer shows on the later screens."
     "| |"
     "Each age is checked against the others, and an entry that does not make sense, such as "
     "a life expectancy below the current age, is refused. If a value does not change, check "
     "it and enter it again."
     "| |"
     "If you enter a spouse's age without a retirement age or a life expectancy for the "
     "spouse, default values are filled in (70 and 99). They show on the later screens."},
};

const InstructionPage kAgeDataInstructions{kAgeDataScreens, true};

}  // namespace velmora
