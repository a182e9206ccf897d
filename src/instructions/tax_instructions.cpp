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

}  // namespace velmora
