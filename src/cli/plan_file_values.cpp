#include "cli/plan_file_values.h"

#include <cmath>

#include "cli/rule_set_name.h"

namespace velmora {

void Refuse(const std::string& field, const std::string& rule) {
  throw PlanRefusal{field + ": " + rule};
}

std::string Shown(const nlohmann::json& value) {
  return value.dump(-1, ' ', true);
}

int64_t WholeNumber(const nlohmann::json& value, const std::string& field, int64_t low,
                    int64_t high, const std::string& note) {
  const std::string rule =
      "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high) + note;
  if (!value.is_number()) Refuse(field, rule + ", not " + Shown(value));
  const double v = value.get<double>();
  if (!(v >= static_cast<double>(low) && v <= static_cast<double>(high)) || std::floor(v) != v)
    Refuse(field, rule + ", not " + Shown(value));
  return static_cast<int64_t>(v);
}

int16_t Whole(const nlohmann::json& value, const std::string& field, double low, double high,
              const std::string& note) {
  return static_cast<int16_t>(
      WholeNumber(value, field, static_cast<int64_t>(low), static_cast<int64_t>(high), note));
}

void RequireCurrentLaw(const PlanInputs& in, const std::string& field,
                       const std::string& rulesSource) {
  if (!IsCurrentLaw(in.rules))
    Refuse(field, "is used only by the rules of current law (" + CurrentLawNames() +
                      "), and this plan follows the rules of 1994 (" + rulesSource + ")");
}

bool ChoosesOther(const PlanInputs& in, const nlohmann::json& document, const std::string& field,
                  const char* usual, const char* other, const std::string& rulesSource) {
  const auto given = document.find(field);
  if (given == document.end() || *given == usual) return false;
  if (*given != other)
    Refuse(field,
           std::string("must be \"") + usual + "\" or \"" + other + "\", not " + Shown(*given));
  RequireCurrentLaw(in, field, rulesSource);
  return true;
}

void RefuseWithoutSpouse(const std::string& field) {
  Refuse(field, "needs a spouse (spouseAge above 0)");
}

}  // namespace velmora
