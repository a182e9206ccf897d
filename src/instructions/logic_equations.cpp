/*
 * Shows the yearly formulas and the running total behind the breakeven point, in one wording with
 * fixed thresholds and one with thresholds and tax rates filled in from the rule set. The two
 * differ in the first box and share the second.
 */
#include "instructions/instruction_pages.h"

namespace velmora {

// The first box spans rows 4 to 24, and its last two rows go to the separator and button, so 19
// remain for text. With the long SocSec Income formula on two rows the text takes all 19, leaving
// no room for another line.
constexpr InstructionScreen kLogicEquationsScreens[] = {
    {4, 5, 24, 75, 3,
     "                      INFO - LOGIC / EQUATIONS"
     "|Each year of both cases is worked out along these lines:"
     "| |"
     "SocSec Income = SocSec Income - Reduction for Early + Extra for Delayed - Reduction for "
     "earnings limit."
     "| |"
     "Taxable SocSec Base = Earned + Other Income + SocSec/2 - Deduction"
     "| |"
     "SocSec Deduction           Level 1        Level 2"
     "|  Single                   $25,000        $34,000"
     "|  Married Filing Joint     $32,000        $44,000"
     "| |"
     "Taxable fraction, %           50             85 "
     "| |"
     "Adjusted Gross Income = Earned + Other Income + Taxable SocSecIncome"
     "| |"
     "Taxable Income = Adjusted Gross Income - Deductions - Exemptions"
     "| |"
     "Taxes are calculated by the tax formulas provided by the IRS."},
    {5, 5, 22, 75, 3,
     " |"
     "The program calculates two cases separately: the BASE CASE, in which your benefits "
     "start at your normal retirement age, and the OPTION CASE, in which they start at the "
     "age you chose."
     "| |"
     "Each year the difference between the two cases is added to a running total, and "
     "interest on that total is added to it or subtracted from it."
     "| |"
     "The breakeven point is the age at which this total, with its interest, becomes negative."},
};

const InstructionPage kLogicEquations{kLogicEquationsScreens, true};

// The gaps in the table are set for the filled-in figures, not for the longer names: a
// seven-character amount such as $25,000 followed by eight spaces puts the next one under "Level
// 2". Single, with $20,000 of other income and $12,000 of benefits, the provisional income is
// $26,000, above a first level of $25,000.
constexpr InstructionScreen kLogicEquationsScreensCurrentLaw[] = {
    {4, 5, 24, 75, 3,
     "                      INFO - LOGIC / EQUATIONS"
     "|Each year of both cases is worked out along these lines:"
     "| |"
     "SocSec Income = SocSec Income - Reduction for Early + Extra for Delayed - Held back for "
     "earnings limit."
     "| |"
     "Provisional Income = Earned + Other Income + SocSec/2"
     "| |"
     "SocSec Threshold           Level 1        Level 2"
     "|  Single                   {firstThresholdSingle}        {secondThresholdSingle}"
     "|  Married Filing Joint     {firstThresholdJoint}        {secondThresholdJoint}"
     "| |"
     "Taxable fraction, %           50             85 "
     "| |"
     "Adjusted Gross Income = Earned + Other Income + Taxable SocSecIncome"
     "| |"
     "Taxable Income = Adjusted Gross Income - Deduction - Senior Deduction"
     "| |"
     "Taxes follow the {bracketCount} brackets of {year}, from {lowestRate} to {highestRate}."},
    kLogicEquationsScreens[1],
};

// Its second box is a copy of the older page's, so an edit there shows in both.
const InstructionPage kLogicEquationsCurrentLaw{kLogicEquationsScreensCurrentLaw, true};

}  // namespace velmora
