/*
 * Supplies the general introduction as seven boxes read in a fixed order: how early and late
 * starts work, how they compare, what else matters, two tips, the procedure, and leaving the
 * program. There are two wordings, one for the older rules and one for current law. The second
 * builds its own boxes where a rule is stated and takes the remaining ones by index from the
 * first, so the first array must be defined earlier and its order matters. Both are constant data;
 * the plan's rule set decides which one is shown.
 */
#include "instructions/instruction_pages.h"

namespace velmora {

// The position of a box in this array is part of its meaning: the current-law array below takes
// elements 1, 3, 5 and 6, so inserting or moving a box here changes what that page shows as well.
// Wording in those four must hold under both sets of rules. Neighbouring literals are joined into
// one text with nothing between them, so a line that breaks in mid-sentence needs its trailing
// space. "| |" ends the line, prints a line holding one space and ends that too, which leaves a
// blank row; a single "|" only starts a new line.
constexpr InstructionScreen kGeneralScreens[] = {
    {3, 5, 22, 75, 3,
     "                       GENERAL INSTRUCTIONS"
     "| |"
     "Social Security retirement benefits can start at your normal retirement age, which has "
     "long been 65. You can also start them earlier, with a smaller monthly payment, or "
     "later, with a larger one."
     "| |"
     "The normal retirement age is rising step by step toward 67. Where it stands for you "
     "depends on your date of birth."
     "| |"
     "If you start early, your benefit is reduced according to the number of months you start "
     "before your normal retirement age."
     "| |"
     "If you start late, your benefit is increased for each month you wait. The size of this "
     "increase follows a formula of its own, which also depends on your date of birth."},
    {3, 5, 22, 75, 3,
     "For the life expectancy you assume, starting early gives you more payments, but each "
     "one is smaller. Starting late gives you fewer payments, but each one is larger. "
     "Comparing the sums that add up in each case is the basis of this program."
     "| |"
     "A common rule of thumb says that if you start early, you stay ahead for about 15 years "
     "before the larger payments of a normal start catch up. That rule leaves out the "
     "interest your early payments could earn in the meantime, which keeps the early start "
     "ahead for longer."
     "| |"
     "The same holds the other way round for a delayed start: the payments you give up while "
     "you wait could have earned interest, so the larger payments take longer to make up for "
     "them."},
    {3, 5, 22, 75, 3,
     "Several other things affect the comparison."
     "| |"
     "If you keep working, earnings above a set limit reduce your benefits."
     "| |"
     "Above certain income levels, part of your benefits is subject to federal income tax. In "
     "1993 the largest share of benefits that can be taxed rose from 50% to 85%."
     "| |"
     "Inflation slowly lowers what your benefits will buy. Cost-of-living adjustments (COLA) "
     "are meant to make up for it, but they may not keep up."
     "| |"
     "For these reasons the program takes into account the interest your money could earn, "
     "inflation, cost-of-living adjustments, the earnings limits and income tax."},
    {5, 5, 19, 75, 3,
     "TIP #1    DONT QUIT WORK JUST TO START YOUR SOCIAL SECURITY"
     "| |"
     "This program is no test of when to stop working. If you can go on working, your "
     "earnings will almost always be worth far more than the difference between the two cases "
     "that the program computes."
     "| |"
     "Your other income enters both cases alike. It changes the difference between them only "
     "through income tax and through the reduction of benefits for earnings above the limit."},
    {5, 5, 19, 75, 3,
     "TIP #2   YOU MAY NOT WIN BY TAKING DELAYED RETIREMENT BENEFITS"
     "| |"
     "The increase you get for starting after your normal retirement age is small. A delayed "
     "start may never reach its breakeven point, the age at which it comes out ahead, unless "
     "your money would earn no interest, your other income makes your benefits taxable, or "
     "you live a very long time."},
    {3, 5, 22, 75, 3,
     "                      GENERAL PROCEEDURE"
     "| |"
     "1. Enter your ages, your monthly benefit base and the rates through the \"Data Input\" "
     "menu. Whatever you do not enter keeps its preset value."
     "| |"
     "2. Show the results through the \"Results\" menu: \"Show on Screen\", or \"Print\" for a "
     "copy "
     "on paper."
     "| |"
     "3. To try another option, change your entries and show the results again. The "
     "calculation is done afresh each time, so the results always match your latest entries."
     "| |"
     "The other items of the \"Instructions\" menu explain each entry and the logic of the "
     "calculation."},
    {7, 5, 22, 75, 3,
     "                           TO EXIT"
     "| |"
     "To leave the program, open the \"Files\" menu and choose \"eXit\"."
     "| |"
     "                           Liability"
     "| |"
     "The results depend on the assumptions you enter yourself: your ages, your life "
     "expectancy, your income and the rates you expect. No liability is accepted for any use "
     "of the results. Velmora is only a tool to help you make your own decisions."},
};

// The page keeps a span over the array, not a copy, which works because the array lives as long as
// the program. A const object at namespace scope is normally private to its file; the extern
// declaration in the included header is what lets the menu procedures link to it. The flag true
// makes the mouse visible again after the last box.
const InstructionPage kGeneralInstructions{kGeneralScreens, true};

// Under the rules of current law the screens that state rules say what current law is;
// the others read the same under all.
constexpr InstructionScreen kGeneralScreensCurrentLaw[] = {
    {3, 5, 22, 75, 3,
     "                       GENERAL INSTRUCTIONS"
     "| |"
     "Social Security retirement benefits can start at your full retirement age, which is 67 "
     "for everyone born in 1960 or later. You can also start them as early as 62, with a "
     "smaller monthly payment, or as late as 70, with a larger one."
     "| |"
     "If you start early, your benefit is reduced for each month you start before your full "
     "retirement age: by 5/9 of 1% a month for the first 36 months and by 5/12 of 1% for "
     "each month beyond. A start at 62 pays 70% of the full benefit."
     "| |"
     "If you start late, your benefit is increased by 2/3 of 1% for each month you wait, 8% "
     "a year, until age 70, when it reaches 124% of the full benefit."},
    kGeneralScreens[1],
    {3, 5, 22, 75, 3,
     "Several other things affect the comparison."
     "| |"
     "If you work before your full retirement age, $1 of every $2 you earn above a yearly "
     "limit is held back from your benefits. The months held back are not lost: at your full "
     "retirement age your benefit is raised as if you had started that much later."
     "| |"
     "Above certain income levels, up to 85% of your benefits is subject to federal income "
     "tax. Those levels are fixed in dollars, so inflation brings more of your benefits into "
     "the tax year by year."
     "| |"
     "Inflation slowly lowers what your benefits will buy. Cost-of-living adjustments (COLA) "
     "are meant to make up for it, but they may not keep up."
     "| |"
     "For these reasons the program takes into account the interest your money could earn, "
     "inflation, cost-of-living adjustments, the earnings test and income tax."},
    kGeneralScreens[3],
    {5, 5, 19, 75, 3,
     "TIP #2   YOU MAY NOT WIN BY TAKING DELAYED RETIREMENT BENEFITS"
     "| |"
     "Each year you wait past your full retirement age adds 8% to your benefit for life, and "
     "to the survivor benefit your spouse receives after your death. Against that stand the "
     "payments you give up while you wait and the interest they could earn. A delayed start "
     "may never reach its breakeven point, the age at which it comes out ahead, unless your "
     "money would earn little interest or you or your spouse live a long time."},
    kGeneralScreens[5],
    kGeneralScreens[6],
};

// This page goes through FilledPage like the other current-law pages, but its texts hold no {name}
// field, so the percentages and ages stay as typed and must be edited here if the rules change.
// They have to agree with each other: from 67 back to 62 is 60 months, 36 at 5/9 of 1% make 20%
// and 24 at 5/12 of 1% make 10%, leaving 70%. From 67 to 70 is 36 months at 2/3 of 1%, which is
// 24% and gives 124%.
const InstructionPage kGeneralInstructionsCurrentLaw{kGeneralScreensCurrentLaw, true};

}  // namespace velmora
