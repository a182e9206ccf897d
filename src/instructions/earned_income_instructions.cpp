#include "instructions/instruction_pages.h"

namespace velmora {

constexpr InstructionScreen kEarnedIncomeScreens[] = {
    {5, 5, 22, 75, 3,
     "             INFO - EARNED INCOME"
     "| |"
     "If you work while you receive benefits, earnings above the exempt amounts of the "
     "retirement earnings test reduce your benefit."
     "| |"
     "The exempt amounts as of October 1993, revised each October:"
     "|     $930 a month from age 65 to 69"
     "|     $670 a month under age 65"
     "| |"
     "Earnings above them reduce your benefit by:"
     "|     $1 for every $3 of excess earnings from age 65 to 69"
     "|     $1 for every $2 of excess earnings under age 65"},
};

const InstructionPage kEarnedIncomeInstructions{kEarnedIncomeScreens, true};

constexpr InstructionScreen kEarnedIncomeScreensCurrentLaw[] = {
    {5, 5, 22, 75, 3,
     "             INFO - EARNED INCOME"
     "| |"
     "If you work while you receive benefits before your full retirement age, earnings above "
     "the exempt amount of the retirement earnings test hold back part of your benefits."
     "| |"
     "The exempt amount of {year}, kept in {year} dollars for every year:"
     "|     {earningsExempt} a year under full retirement age"
     "|Earnings above it hold back:"
     "|     $1 for every $2 of excess earnings, first from your own benefit,"
     "|     then from your spouse's benefit on your record; your spouse's"
     "|     wages, beside yours in the table, are tested the same way"
     "| |"
     "From your full retirement age on nothing is held back, and your benefit is raised as "
     "if you had started later by the months held back."},
};

const InstructionPage kEarnedIncomeInstructionsCurrentLaw{kEarnedIncomeScreensCurrentLaw, true};

}  // namespace velmora
