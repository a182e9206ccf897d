#include "session/record_words.h"

#include "text/number_text.h"

namespace velmora {
namespace {

bool Complete(const StatedEstimate& e) {
  return e.years && e.dollars;
}

std::string DollarsOf(const StatedEstimate& e) {
  return "$" + text::GroupedNumber(*e.dollars);
}

}  // namespace

std::string AgeInWords(int years, int months) {
  const std::string whole = std::to_string(years);
  if (months == 0) return whole;
  return whole + " and " + std::to_string(months) + (months == 1 ? " month" : " months");
}

std::string StatedEstimatesText(const std::vector<StatedEstimate>& estimates) {
  std::vector<std::string> parts;
  for (const StatedEstimate& e : estimates) {
    if (!Complete(e)) continue;
    const std::string perMonth = parts.empty() ? " a month" : "";
    parts.push_back(DollarsOf(e) + perMonth + " at " + AgeInWords(*e.years, e.months));
  }
  if (parts.empty()) return "";
  std::string text = "SSA's statement estimates " + parts.front();
  for (size_t i = 1; i < parts.size(); ++i)
    text += (i + 1 == parts.size() ? " and " : ", ") + parts[i];
  return text + ".";
}

std::string FullRetirementEstimateLine(const std::vector<StatedEstimate>& estimates) {
  for (const StatedEstimate& e : estimates) {
    if (e.name != "FullRetirement" || !Complete(e)) continue;
    return "SSA: " + DollarsOf(e) + " at " + AgeInWords(*e.years, e.months) +
           ", if your last wages go on.";
  }
  return "";
}

}  // namespace velmora
