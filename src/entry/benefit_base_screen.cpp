#include "entry/benefit_base_screen.h"

namespace velmora {

void BenefitBaseScreen(Session& /*s*/) {}

}  // namespace velmora
