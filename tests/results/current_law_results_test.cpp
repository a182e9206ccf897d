// The results of current law through Results / Show on Screen and Print: the rules
// named, the spouse's own benefit shown, the verdict of a late start, the survivor's
// years marked, and the report's title line and last sentence.

#include <algorithm>

#include "cli/plan_file.h"
#include "engine/calculation.h"
#include "results/report_lines.h"
#include "results/results_fixture.h"
#include "shell/startup.h"

namespace velmora {
namespace {

using ui::Key;

// A single worker of 62 (born 1964, full retirement age 67) with $1000 a month, no other
// income (so no tax: half the benefit is far below $25,000) and no interest, inflation or
// COLA. A start at 70 pays 124 %, $14,880 a year: behind by 3 x 12,000 = 36,000 at 69,
// it gains 2,880 a year from 70 and is back above 0 at 82 (-36,000 + 13 x 2,880 = 1,440).
constexpr const char* kLateSingle =
    R"({"rules": "2026", "retirementAge": 70, "lifeExpectancy": 85, "monthlyBenefit": 1000,
        "interestRate": 0, "inflationRate": 0, "colaRate": 0})";

// A married worker with a spouse who has $1,100 of own benefit and lives nine years on.
constexpr const char* kMarried =
    R"({"rules": "2026", "retirementAge": 62, "lifeExpectancy": 85, "spouseAge": 60,
        "spouseRetirementAge": 67, "spouseLifeExpectancy": 92, "monthlyBenefit": 2400,
        "spouseOwnBenefit": 1100})";

class CurrentLawResultsTest : public ResultsTest {
 protected:
  void Load(const std::string& text) {
    std::variant<Plan, std::string> loaded = ReadPlanText(text, "plan.json");
    ASSERT_TRUE(std::holds_alternative<Plan>(loaded)) << std::get<std::string>(loaded);
    s.plan = std::get<Plan>(loaded);
    RedrawMainScreen(s);
  }
};

TEST_F(CurrentLawResultsTest, SummaryNamesTheRulesTheirNormalAgeAndTheSpousesOwnBenefit) {
  Load(kMarried);
  ShowOnScreen();
  const ui::Screen& summary = Summary();
  EXPECT_TRUE(ShowsAt(summary, 4, 8, "Rules of 2026 "));
  EXPECT_TRUE(ShowsAt(summary, 8, 8, "Retirement Age, (ie/ 67)"));
  EXPECT_TRUE(ShowsAt(summary, 10, 60, " 2400   1200 "));
  EXPECT_TRUE(ShowsAt(summary, 16, 8, "Spouse's own benefit at full retirement age, $"));
  EXPECT_TRUE(ShowsAt(summary, 16, 67, " 1100 "));
  // An early start keeps the breakeven sentence of 1994.
  EXPECT_TRUE(ShowsAt(summary, 17, 8, "Your optional case is better until your age"));
  EXPECT_FALSE(ShowsAt(summary, 4, 8, "Rules of 2027"));
}

// The spouse's BASE payment is what the spouse is paid at full retirement age: the own
// benefit, or half the worker's when larger, truncated to the dollar as SSA pays it
// ($1,666 on $3,333, the sheet's anchor); the summary and the report agree.
TEST_F(CurrentLawResultsTest, SpousesBasePaymentIsTheLargerOfOwnAndHalf) {
  const struct {
    const char* benefit;
    const char* own;
    const char* shown;
  } cases[] = {
      {"2400", "1100", " 1200 "},
      {"2400", "1500", " 1500 "},
      {"3333", "0", " 1666 "},
  };
  for (const auto& c : cases) {
    const std::string plan =
        std::string(R"({"rules": "2026", "spouseAge": 60, "monthlyBenefit": )") + c.benefit +
        R"(, "spouseOwnBenefit": )" + c.own + "}";
    Load(plan);
    term.frames.clear();
    ShowOnScreen();
    EXPECT_TRUE(ShowsAt(Summary(), 10, 67, c.shown)) << plan << ": " << Summary().Text(10);
    RunCalculation(s.plan);
    const std::vector<std::string> lines = ReportLines(s.plan, {"24 December 2026", ""});
    const auto base = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
      return l.starts_with("Your Soc Sec BASE monthly payment, $");
    });
    ASSERT_NE(base, lines.end());
    EXPECT_TRUE(base->ends_with(c.shown)) << *base;
  }
}

TEST_F(CurrentLawResultsTest, SummaryOfALateStartSaysWhenItCatchesUp) {
  const struct {
    const char* lifeExpectancy;
    const char* verdict;
  } cases[] = {
      {"85", "A start at 70 catches up with the BASE CASE at your age 82."},
      {"82", "A start at 70 catches up with the BASE CASE at your age 82."},
      {"81", "A start at 70 does not catch up with the BASE CASE."},
  };
  for (const auto& c : cases) {
    std::string plan = kLateSingle;
    plan.replace(plan.find("85"), 2, c.lifeExpectancy);
    Load(plan);
    term.frames.clear();
    ShowOnScreen();
    const ui::Screen& summary = Summary();
    EXPECT_TRUE(ShowsAt(summary, 17, 8, c.verdict)) << summary.Text(17);
    EXPECT_TRUE(ShowsAt(summary, 19, 8, "(Your cumulative difference, including interest, is"));
    EXPECT_FALSE(ShowsAt(summary, 17, 8, "Your optional case"));
  }
}

TEST_F(CurrentLawResultsTest, TableNamesTheRulesAndMarksTheSurvivorsYears) {
  Load(kMarried);
  ShowOnScreen(20);  // the last page: ages 79 to 94
  const ui::Screen& first = Table();
  EXPECT_TRUE(ShowsAt(first, 3, 2, "Rules of 2026     |---- BASE CASE ----|"));
  EXPECT_TRUE(ShowsAt(first, 24, 14, "S = the survivor's years, after your life expectancy"));
  const ui::Screen& last = term.frames.back();
  EXPECT_TRUE(ShowsAt(last, 7, 2, " 79"));
  EXPECT_TRUE(ShowsAt(last, 13, 2, " 85"));
  EXPECT_TRUE(ShowsAt(last, 14, 2, "S86"));
  EXPECT_TRUE(ShowsAt(last, 22, 2, "S94"));
}

TEST_F(CurrentLawResultsTest, ReportHasItsTitleTheSpousesOwnBenefitTheMarksAndTheVerdict) {
  Load(kMarried);
  RunCalculation(s.plan);
  const std::vector<std::string> lines = ReportLines(s.plan, {"24 December 2026", "plan.json"});
  EXPECT_EQ(lines[0], "Velmora report of 24 December 2026, plan plan.json");
  EXPECT_EQ(lines[1], "Rules of 2026: Social Security and federal income tax as in force in 2026");
  const auto has = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_TRUE(has(std::string("Spouse's own benefit at full retirement age, $") +
                  std::string(3 + 6, ' ') + " 1100 "));
  EXPECT_TRUE(has("S = the survivor's years, after your life expectancy"));
  const auto row86 = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& l) { return l.starts_with("S86 "); });
  EXPECT_NE(row86, lines.end());
  EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.starts_with("S85 "); }));
  EXPECT_TRUE(lines.back().starts_with("Your optional case is better until your age "))
      << lines.back();

  Load(kLateSingle);
  RunCalculation(s.plan);
  const std::vector<std::string> late = ReportLines(s.plan, {"24 December 2026", ""});
  EXPECT_EQ(late.front(), "Velmora report of 24 December 2026");
  EXPECT_EQ(late.back(), "A start at 70 catches up with the BASE CASE at your age 82.");
  EXPECT_EQ(
      std::count(late.begin(), late.end(), "S = the survivor's years, after your life expectancy"),
      0);
}

// Printed, the report is that of ReportLines with the day of the run and the plan file's
// name, or the file the session saves to.
TEST_F(CurrentLawResultsTest, PrintedReportNamesThePlanFile) {
  setenv("SOURCE_DATE_EPOCH", "1798070400", 1);  // 24 December 2026
  Load(kLateSingle);
  s.planFile = "late.json";
  term.Type("rp").Press(Key::Enter);
  RunMainLoopOnce(s);
  ASSERT_FALSE(printer.lines.empty());
  EXPECT_EQ(printer.lines.front(), "Velmora report of 24 December 2026, plan late.json");
  EXPECT_EQ(printer.lines.back(), "A start at 70 catches up with the BASE CASE at your age 82.");
  printer.lines.clear();
  s.planFile.reset();
  s.saveFile = "kept.json";
  term.Type("rp").Press(Key::Enter);
  RunMainLoopOnce(s);
  EXPECT_EQ(printer.lines.front(), "Velmora report of 24 December 2026, plan kept.json");
  unsetenv("SOURCE_DATE_EPOCH");
}

}  // namespace
}  // namespace velmora
