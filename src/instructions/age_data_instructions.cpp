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
     "  Your dates of birth, or else your ages, set your full retirement"
     "|  age: 67 for everyone born in 1960 or later."
     "|  The current year is {year}."
     "| |"
     "  Date of Birth     Optional, as 1964-03-10. It gives your current"
     "|                    age, and an age that does not agree with it is"
     "|                    refused. Enter 0 to go by the age alone."
     "| |"
     "  Current Age       The age you reach in {year}: up to 70, or up to 99"
     "|                    if you already receive your benefit."
     "| |"
     "  Start Age         Years and months, from 62 to 70: 66 4 is 66 years"
     "|                    and 4 months. Beside it stands the month it means;"
     "|                    a start already past is this month (\"now\")."
     "| |"
     "  Life Expectancy   Your own guess of how long you will live, to 99."},
    {5, 5, 22, 75, 3,
     "Already receiving since: if your benefit has started, the month it started, as "
     "2025-11, before this month and not before you could first be paid (at 62 "
     "throughout). It holds in both cases; enter 0 to take it out again."
     "| |"
     "The spouse's rows are the same. With a spouse's age or date of birth the program adds a "
     "spouse benefit of up to half of the other's full benefit, never before both have "
     "started, and after a death a survivor benefit, from 60, up to the survivor's life "
     "expectancy. Enter the spouse's own benefit on the Soc Sec Base screen."
     "| |"
     "To take the spouse out again, enter 0 as the spouse's age. An entry that does not make "
     "sense with the others is refused with a message that says what to change. A spouse "
     "without a start or a life expectancy gets 70 and 99."
     "|The sexes, F or M, are for Results / Odds."},
};

const InstructionPage kAgeDataInstructionsCurrentLaw{kAgeDataScreensCurrentLaw, true};

}  // namespace velmora
