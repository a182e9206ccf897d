#pragma once
// The values of a plan file's fields as the reader takes them, and the refusal that names
// the field and the rule it breaks.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "plan/plan.h"

namespace velmora {

// What a plan file is refused with: the field and the rule.
struct PlanRefusal {
  std::string message;
};

[[noreturn]] void Refuse(const std::string& field, const std::string& rule);

// A value in JSON with everything beyond ASCII escaped (\u009b), so that no control
// character reaches a message raw.
std::string Shown(const nlohmann::json& value);

// A whole number from low to high; other numbers, and other types, are refused, the
// refusal giving the range with its note.
int64_t WholeNumber(const nlohmann::json& value, const std::string& field, int64_t low,
                    int64_t high, const std::string& note = "");

// The same for a 16-bit field.
int16_t Whole(const nlohmann::json& value, const std::string& field, double low, double high,
              const std::string& note = "");

// A field that only the rules of current law use is refused under the rules of 1994,
// rulesSource saying where those rules came from.
void RequireCurrentLaw(const PlanInputs& in, const std::string& field,
                       const std::string& rulesSource);

// A choice of two words in the document: the default's says nothing, so any rules take it;
// the other needs the rules of current law. Whether the document chooses the other.
bool ChoosesOther(const PlanInputs& in, const nlohmann::json& document, const std::string& field,
                  const char* usual, const char* other, const std::string& rulesSource);

// The refusal of a field of the spouse in a plan without one.
[[noreturn]] void RefuseWithoutSpouse(const std::string& field);

}  // namespace velmora
