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

constexpr InstructionScreen kAgeDataScreensCurrentLaw[] = {
    {4, 5, 23, 75, 2,
     "                      Age Data Input Requirements"
     "| |"
     "  Your ages set your full retirement age, 67 for everyone born in 1960"
     "|  or later, and the number of years of income and benefits that the"
     "|  program compares. The current year is {year}. Enter all ages in whole"
     "|  years. The preset ages are already loaded; change only those that"
     "|  differ."
     "| |"
     "  Current Age       Your age today, from 20 to 65, so born from {firstBirthYear}"
     "|                    to {lastBirthYear}: your full retirement age is 67."
     "| |"
     "  Retirement Age    The age at which you plan to start your benefits,"
     "|                    from 62 to 70, not below your current age. Before"
     "|                    67 they are reduced, after 67 increased."
     "| |"
     "  Life Expectancy   Your own guess of how long you will live, up to 99"
     "|                    and above your retirement age. A spouse who lives"
     "|                    on receives survivor benefits after it."},
    {5, 5, 22, 75, 3,
     "The preset ages assume that you have no spouse. If you enter your spouse's ages, the "
     "program adds a spouse benefit of up to half of your full benefit from your spouse's "
     "retirement age, though never before your own benefits start, and after your death a "
     "survivor benefit, from age 60, up to your spouse's life expectancy."
     "| |"
     "A spouse with a benefit of his or her own receives it, with the spouse benefit only as "
     "far as half of yours is larger than the own benefit, with its credits for a late "
     "start. Enter that own benefit, at your spouse's full retirement age, on the Soc Sec "
     "Base screen."
     "| |"
     "To take the spouse out again, enter 0 as the spouse's age. An age that does not make "
     "sense with the others is refused. A spouse's age without a retirement age or a life "
     "expectancy gets the default values 70 and 99."
     "|The sexes, F or M on the rows below the ages, are for Results / Odds."},
};

const InstructionPage kAgeDataInstructionsCurrentLaw{kAgeDataScreensCurrentLaw, true};

}  // namespace velmora
