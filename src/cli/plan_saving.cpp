#include "cli/plan_saving.h"

#include "cli/output_target.h"
#include "cli/plan_file_text.h"

namespace velmora {

void SavePlan(Session& s) {
  if (!s.saveFile) return;
  const std::optional<std::string> problem = WriteOutputFile(*s.saveFile, PlanFileText(s.plan));
  if (!problem) return;
  s.kit.AlertBox(4, "Plan not saved: " + *problem, 9, 10, 15, 70, "OK", "", "");
}

}  // namespace velmora
