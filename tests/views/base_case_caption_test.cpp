// Every view says what its zero line is: the BASE CASE starts the worker and, when
// married, the spouse at their full retirement ages; when the spouse starts at another
// age in every case shown, the views say that the worker's start at full age is not it.

#include <gtest/gtest.h>

#include <string>

#include "engine/plan_fixture.h"
#include "views/chart_lines.h"
#include "views/chart_svg.h"
#include "views/decision_grid.h"
#include "views/grid_text.h"
#include "views/odds.h"
#include "views/odds_reading.h"
#include "views/odds_text.h"

namespace velmora {
namespace {

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The grid's text is wrapped at 80 columns: compare it with its lines joined.
std::string Unwrapped(std::string text) {
  for (char& c : text)
    if (c == '\n') c = ' ';
  return text;
}

constexpr const char* kMarriedBaseCase =
    "the BASE CASE, in which you start at your full retirement age, 65, and your spouse at "
    "the spouse's, 65";
constexpr const char* kNote =
    "your spouse starts at 62 in every case shown, so your start at 65 is not the BASE CASE";

TEST(BaseCaseCaption, GridAndChartNameBothStartsAndWhyFullAgeIsNotZero) {
  const Plan married = EarlyStartPlan(true);  // the spouse starts at 62, full age 65
  const std::string grid = Unwrapped(GridText(ComputeDecisionGrid(married)));
  EXPECT_TRUE(Has(grid, kMarriedBaseCase)) << grid;
  EXPECT_TRUE(Has(grid, kNote)) << grid;
  const std::string chart = ChartSvg(ComputeChartLines(married));
  EXPECT_TRUE(Has(chart, kMarriedBaseCase));
  EXPECT_TRUE(Has(chart, kNote));
}

TEST(BaseCaseCaption, NoNoteWhenTheSpouseStartsAtFullAgeOrForASingleWorker) {
  Plan married = EarlyStartPlan(true);
  married.inputs.spouseRetirementAge = 65;
  const std::string grid = Unwrapped(GridText(ComputeDecisionGrid(married)));
  EXPECT_TRUE(Has(grid, kMarriedBaseCase));
  EXPECT_FALSE(Has(grid, "is not the BASE CASE"));
  const std::string single = Unwrapped(GridText(ComputeDecisionGrid(EarlyStartPlan(false))));
  EXPECT_TRUE(Has(single, "the BASE CASE, in which you start at your full retirement age, 65,"));
  EXPECT_FALSE(Has(single, "spouse"));
}

TEST(BaseCaseCaption, OddsNameBothStartsAndTheReadingNeverCallsAStartTheBaseCase) {
  Plan plan = Plan2026();
  MarrySpouse(plan, 60, 62, 90);
  plan.inputs.sex = Sex::kMale;
  plan.inputs.spouseSex = Sex::kFemale;
  const Odds odds = ComputeOdds(plan);
  const std::string text = Unwrapped(OddsText(odds));
  EXPECT_TRUE(Has(text,
                  "the BASE CASE, in which you start at your full retirement age, 67, and your "
                  "spouse at the spouse's, 67"))
      << text;
  const std::string reading = OddsReading(odds);
  EXPECT_TRUE(reading.starts_with("On the odds, start at ")) << reading;
  EXPECT_TRUE(Has(reading, " the BASE CASE, ahead in ")) << reading;
}

}  // namespace
}  // namespace velmora
