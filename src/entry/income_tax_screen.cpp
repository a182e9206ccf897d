#include "entry/income_tax_screen.h"

namespace velmora {

void IncomeTaxScreen(Session& /*s*/) {}

}  // namespace velmora
