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

constexpr InstructionScreen kTaxScreens2026[] = {
    {3, 5, 24, 75, 3,
     "               TAXES YOU PAY ON SOCIAL SECURITY INCOME"
     "| |"
     "Your benefits become taxable when your income, with half of your benefits added, is "
     "more than $25,000 on a single return or $32,000 on a joint return. Above those amounts "
     "the taxable part grows on a sliding scale, up to 50% of your benefits and, above "
     "$34,000 or $44,000, up to 85%. These amounts are fixed in dollars, so inflation lowers "
     "them year by year."
     "| |"
     "The deduction is at least the standard deduction of 2026, $16,100 single or $32,200 "
     "joint, plus $2,050 single or $1,650 for each spouse of 65 or over. From 2025 to 2028 "
     "each person of 65 or over also deducts $6,000, less 6% of the income above $75,000 "
     "single or $150,000 joint. The tax follows the seven brackets of 2026, from 10% to 37%; "
     "after a death the one left files as single. In the income table, F copies a value to "
     "all later ages; the rows marked S are your survivor's."
     "| |"
     "The estimate leaves out special reductions, the alternative minimum tax and state "
     "taxes, and serves only to compare the two cases."},
};

const InstructionPage kTaxInstructions2026{kTaxScreens2026, true};

}  // namespace velmora
