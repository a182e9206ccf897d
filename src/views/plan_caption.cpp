#include "views/plan_caption.h"

#include <cstdlib>

#include "text/number_text.h"

namespace velmora {
namespace {

// "starts at 62", "starts at 62 and 4 months", or "has received since November 2025".
std::string SpouseStartText(const PlanInputs& in) {
  if (in.spouseStarted) return "has received since " + MonthName(*in.spouseStarted);
  std::string text = "starts at " + std::to_string(in.spouseRetirementAge);
  if (in.spouseRetirementMonths > 0)
    text += " and " + std::to_string(in.spouseRetirementMonths) +
            (in.spouseRetirementMonths == 1 ? " month" : " months");
  return text;
}

}  // namespace

std::string RuleSetCaption(RuleSet rules) {
  return "rules of " + std::string(RuleSetDataOf(rules).name);
}

std::vector<std::string> KeyInputParts(const PlanInputs& in) {
  std::vector<std::string> parts{
      "worker " + std::to_string(in.currentAge) + ", " + (in.monthlyBenefit < 0 ? "-$" : "$") +
      std::to_string(std::abs(in.monthlyBenefit)) + " a month at full retirement age " +
      std::to_string(in.normalRetirementAge) + ", lives to " + std::to_string(in.lifeExpectancy)};
  if (in.spouseAge > 0)
    parts.push_back("spouse " + std::to_string(in.spouseAge) + ", " + SpouseStartText(in) +
                    ", lives to " + std::to_string(in.spouseLifeExpectancy));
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
  // A start already made holds in the BASE CASE too.
  if (in.spouseAge <= 0 || in.spouseStarted) return "";
  if (in.spouseRetirementAge == in.spouseNormalRetirementAge && in.spouseRetirementMonths == 0)
    return "";
  return "your spouse " + SpouseStartText(in) + " in every case shown, so your start at " +
         std::to_string(in.normalRetirementAge) + " is not the BASE CASE";
}

std::string StartedNote(const PlanInputs& in) {
  if (!in.started) return "";
  return "you have received your benefit since " + MonthName(*in.started) +
         ", so that start is the one shown";
}

}  // namespace velmora
