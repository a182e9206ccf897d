#include "instructions/instruction_pages.h"

namespace velmora {

constexpr InstructionScreen kTaxScreens[] = {
    {3, 5, 24, 75, 3,
     "               TAXES YOU PAY ON SOCIAL SECURITY INCOME"
     "| |"
     "Your benefits become taxable when your adjusted gross income, with half of your "
     "benefits added, is more than $25,000 on a single return or $32,000 on a joint return."
     "| |"
     "Above those amounts the taxable part grows on a sliding scale, up to 50% of your "
     "benefits and then up to 85%."
     "| |"
     "The program estimates your total federal income tax for one tax year. It leaves out "
     "special reductions, the alternative minimum tax and state taxes."
     "| |"
     "The estimate serves only to compare the two cases; it is not meant for your tax return."},
};

const InstructionPage kTaxInstructions{kTaxScreens, true};

constexpr InstructionScreen kTaxScreensCurrentLaw[] = {
    {3, 5, 24, 75, 3,
     "               TAXES YOU PAY ON SOCIAL SECURITY INCOME"
     "| |"
     "Your benefits become taxable when your income, with half of your benefits added, is "
     "more than {firstThresholdSingle} on a single return or {firstThresholdJoint} on a joint "
     "return. Above those amounts the taxable part grows on a sliding scale, up to 50% of "
     "your benefits and, above {secondThresholdSingle} or {secondThresholdJoint}, up to 85%. "
     "These amounts are fixed in dollars, so inflation lowers them year by year."
     "| |"
     "The deduction is at least the standard deduction of {year}, {standardSingle} single or "
     "{standardJoint} joint, plus {extraSingle} single or {extraJoint} for each spouse of "
     "{olderAge} or over. From {seniorFirstYear} to {seniorLastYear} each person of "
     "{olderAge} or over also deducts {seniorDeduction}, less {seniorPhaseOutRate} of the "
     "income above {seniorPhaseOutSingle} single or {seniorPhaseOutJoint} joint. The tax "
     "follows the {bracketCount} brackets of {year}, from {lowestRate} to {highestRate}; after "
     "a death the one left files as single. In the income table, F copies a value to all "
     "later ages, S marks your survivor's years, and each spouse's wages count while he or "
     "she lives."
     "| |"
     "The estimate leaves out special reductions, the alternative minimum tax and state "
     "taxes, and serves only to compare the two cases."},
};

const InstructionPage kTaxInstructionsCurrentLaw{kTaxScreensCurrentLaw, true};

}  // namespace velmora
