/*
 * Supplies the interest page, eight boxes that lead from why interest matters to how a rate is
 * chosen. The first two explain its effect on the two cases, the third how to enter the rate, and
 * the rest what a market rate is made of. There is one wording for all rule sets, and it is shown
 * without FilledPage, so a {name} field written here would appear unreplaced.
 */
#include "instructions/instruction_pages.h"

namespace velmora {

// The boxes lean on their order: the second opens with "That is why", the third announces a guide
// in the screens after it, and the fourth lists risk, inflation and money supply in the order the
// later boxes treat them. The leading " |" prints a first line of one space, which keeps the text
// off the top row. The rate asked for leaves inflation out, since that is entered separately;
// adding it here too would count it twice.
constexpr InstructionScreen kInterestScreens[] = {
    {5, 5, 23, 75, 3,
     "                           INTEREST"
     "| |"
     "If you start your benefits early, you receive payments before your normal retirement "
     "age. Those payments can earn interest, and that interest works in favor of the early "
     "start."
     "| |"
     "A delayed start works the other way round: from your normal retirement age on, it is "
     "like borrowing money, and the interest on that money counts against the delayed start."
     "| |"
     "The different size of the payments in the two cases adds to this effect of interest."},
    {5, 5, 23, 75, 3,
     " |"
     "That is why the program adds up the yearly difference between the BASE CASE and the "
     "OPTION CASE together with interest. The equations are shown under \"Instructions\", "
     "\"Logic / Equations\"."
     "| |"
     "For the rate, use your best estimate of what money will earn during your retirement "
     "years."},
    {5, 5, 22, 75, 3,
     " |"
     "Enter the rate through the \"Data Input\" menu, item \"Interest Rates\", in percent per "
     "year: for 2.9 percent enter 2.9, not 0.029."
     "| |"
     "It is a good idea to run the program with several rates and compare the results. The "
     "following screens are a guide to choosing the rate."},
    {5, 5, 22, 75, 3,
     "                The Components of Interest"
     "| |"
     "The rates of return on the market reflect three factors:"
     "| |"
     "     - Risk"
     "|     - Inflation"
     "|     - Money supply and demand"},
    {5, 5, 22, 75, 3,
     " |"
     "RISK"
     "| |"
     "Risk ranges from losing some interest to losing the money itself. The risk that the "
     "Social Security system fails to pay your benefits is small, so you need not add "
     "anything to the rate for it."},
    {5, 5, 22, 75, 3,
     " |"
     "INFLATION"
     "| |"
     "Lenders ask for a rate that makes up for the inflation they expect. Enter your own "
     "forecast of inflation."
     "| |"
     "Cost-of-living adjustments equal to inflation would cancel its effect on your benefits, "
     "but they may be cut or fall short of it. Enter your estimates for both inflation and "
     "COLA."},
    {5, 5, 22, 75, 3,
     " |"
     "MONEY SUPPLY / DEMAND"
     "| |"
     "Interest rates rise when the economy is busy and fall when it is slack. Of the three "
     "factors, the demand for money is the main one."},
    {5, 5, 22, 75, 3,
     " |"
     "MONEY SUPPLY / DEMAND  (continued)"
     "| |"
     "Historically, interest rates free of risk have averaged just under 3% a year after "
     "inflation."
     "| |"
     "Enter your own estimate of this rate free of risk and inflation, a little higher if you "
     "expect a busy economy. Then try other rates to see what difference they make."},
};

const InstructionPage kInterestInstructions{kInterestScreens, true};

}  // namespace velmora
