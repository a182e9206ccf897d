#include "session/current_law_words.h"

#include "text/number_text.h"

namespace velmora {

std::string RulesCaption(const PlanInputs& in) {
  return "Rules of " + std::to_string(in.currentYear);
}

std::string MarkedAge(int age, bool survivor) {
  std::string text = text::NumberText(static_cast<int16_t>(age));
  if (survivor && text.starts_with(' ')) text[0] = kSurvivorMark;
  return text;
}

}  // namespace velmora
