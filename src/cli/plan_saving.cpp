#include "cli/plan_saving.h"

#include "cli/output_target.h"
#include "cli/plan_file_text.h"

namespace velmora {

bool SavePlan(Session& s) {
  if (!s.saveFile) return false;
  const std::optional<std::string> problem = WriteOutputFile(*s.saveFile, PlanFileText(s.plan));
  s.planSaved = !problem;
  if (problem) s.kit.AlertBox(4, "Plan not saved: " + *problem, 9, 10, 15, 70, "OK", "", "");
  return s.planSaved;
}

std::optional<std::string> SavePlanAs(Session& s, const std::string& path) {
  std::optional<std::string> problem = WriteOutputFile(path, PlanFileText(s.plan));
  if (problem) return problem;
  s.saveFile = path;
  s.planSaved = true;
  return std::nullopt;
}

}  // namespace velmora
