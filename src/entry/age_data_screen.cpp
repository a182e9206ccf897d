#include "entry/age_data_screen.h"

namespace velmora {

void AgeDataScreen(Session& /*s*/) {}

}  // namespace velmora
