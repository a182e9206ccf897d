#include "entry/interest_rates_screen.h"

namespace velmora {

void InterestRatesScreen(Session& /*s*/) {}

}  // namespace velmora
