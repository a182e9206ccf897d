#include "views/plan_caption.h"

#include <cstdlib>

#include "text/number_text.h"

namespace velmora {

std::string RuleSetCaption(RuleSet rules) {
  return "rules of " + std::string(RuleSetDataOf(rules).name);
}

std::vector<std::string> KeyInputParts(const PlanInputs& in) {
  std::vector<std::string> parts{
      "worker " + std::to_string(in.currentAge) + ", " + (in.monthlyBenefit < 0 ? "-$" : "$") +
      std::to_string(std::abs(in.monthlyBenefit)) + " a month at full retirement age " +
      std::to_string(in.normalRetirementAge) + ", lives to " + std::to_string(in.lifeExpectancy)};
  if (in.spouseAge > 0)
    parts.push_back("spouse " + std::to_string(in.spouseAge) + ", starts at " +
                    std::to_string(in.spouseRetirementAge) + ", lives to " +
                    std::to_string(in.spouseLifeExpectancy));
  parts.push_back("interest " + text::PlainDecimal(in.interestRate) + " %, inflation " +
                  text::PlainDecimal(in.inflationRate) + " %, COLA " +
                  text::PlainDecimal(in.colaRate) + " %");
  return parts;
}

std::string KeyInputs(const PlanInputs& in) {
  std::string text;
  for (const std::string& part : KeyInputParts(in)) text += (text.empty() ? "" : "; ") + part;
  return text;
}

std::string BaseCaseCaption(const PlanInputs& in) {
  std::string text = "the BASE CASE, in which you start at your full retirement age, " +
                     std::to_string(in.normalRetirementAge);
  if (in.spouseAge > 0)
    text += ", and your spouse at the spouse's, " + std::to_string(in.spouseNormalRetirementAge);
  return text;
}

std::string SpouseStartNote(const PlanInputs& in) {
  if (in.spouseAge <= 0 || in.spouseRetirementAge == in.spouseNormalRetirementAge) return "";
  return "your spouse starts at " + std::to_string(in.spouseRetirementAge) +
         " in every case shown, so your start at " + std::to_string(in.normalRetirementAge) +
         " is not the BASE CASE";
}

}  // namespace velmora
