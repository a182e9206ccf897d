#include "cli/start_plan.h"

#include "cli/plan_file.h"

namespace velmora {

std::variant<std::optional<Plan>, std::string> StartPlanOf(
    const Options& options, std::optional<RuleSet> environmentRules) {
  if (options.planFile) {
    std::variant<Plan, std::string> loaded =
        LoadPlanFile(*options.planFile, {options.rules, environmentRules});
    if (std::string* error = std::get_if<std::string>(&loaded)) return std::move(*error);
    return std::optional<Plan>(std::get<Plan>(std::move(loaded)));
  }
  const std::optional<RuleSet> rules = options.rules ? options.rules : environmentRules;
  if (!rules) return std::optional<Plan>();
  Plan plan = StartUpPlan();
  UseRuleSet(plan, *rules);
  return std::optional<Plan>(std::move(plan));
}

std::optional<std::string> PlanNameOf(const Options& options) {
  if (options.planFile == "-") return "standard input";
  return options.planFile;
}

}  // namespace velmora
