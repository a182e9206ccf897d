#include "views/grid_reading.h"

namespace velmora {
namespace {

// Consecutive life expectancies with the same best start age.
struct Stretch {
  int16_t startAge;
  int16_t firstLife;
  int16_t lastLife;
};

std::vector<Stretch> Stretches(const std::vector<GridRow>& rows) {
  std::vector<Stretch> stretches;
  for (const GridRow& row : rows) {
    if (!stretches.empty() && stretches.back().startAge == row.bestStartAge)
      stretches.back().lastLife = row.lifeExpectancy;
    else
      stretches.push_back({row.bestStartAge, row.lifeExpectancy, row.lifeExpectancy});
  }
  return stretches;
}

std::string LivesPart(const Stretch& stretch, bool first, bool last, bool fromFirstLife) {
  const std::string from = std::to_string(stretch.firstLife);
  const std::string to = std::to_string(stretch.lastLife);
  if (first && fromFirstLife && stretch.firstLife != stretch.lastLife)
    return " if you live from " + from + " to " + to;
  if (first && !fromFirstLife) return " if you live to " + to + " or less";
  if (last) return " from " + from;
  if (stretch.firstLife == stretch.lastLife) return " if you live to " + to;
  return " from " + from + " to " + to;
}

}  // namespace

std::string GridReading(const std::vector<GridRow>& rows, RuleSet rules) {
  const std::vector<Stretch> stretches = Stretches(rows);
  if (stretches.empty()) return "";
  if (stretches.size() == 1)
    return "start at " + std::to_string(stretches[0].startAge) +
           " whatever your life expectancy, from " + std::to_string(stretches[0].firstLife) +
           " to " + std::to_string(stretches[0].lastLife);
  std::string text = "start";
  for (size_t i = 0; i < stretches.size(); ++i) {
    if (i > 0) text += ",";
    text += " at " + std::to_string(stretches[i].startAge) +
            LivesPart(stretches[i], i == 0, i + 1 == stretches.size(), IsCurrentLaw(rules));
  }
  return text;
}

}  // namespace velmora
