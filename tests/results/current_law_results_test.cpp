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

// Today is January 2027, in the year of the 2027 rules; under the 2026 rules it is
// January 2026.
class CurrentLawResultsTest : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    setenv("SOURCE_DATE_EPOCH", "1798761600", 1);  // 1 January 2027
  }
  void TearDown() override { unsetenv("SOURCE_DATE_EPOCH"); }
  void Load(const std::string& text) {
    std::variant<Plan, std::string> loaded = ReadPlanText(text, "plan.json");
    ASSERT_TRUE(std::holds_alternative<Plan>(loaded)) << std::get<std::string>(loaded);
    s.plan = std::get<Plan>(loaded);
    RedrawMainScreen(s);
  }
};

// The values stand right under their heading, the starts under the spouse's own benefit,
// the verdict right above its explanation. Without dates of birth the worker of 62 and
// the spouse of 60 in 2026 attain every age in January.
TEST_F(CurrentLawResultsTest, SummaryNamesTheRulesTheSpousesOwnBenefitAndBothStarts) {
  Load(kMarried);
  ShowOnScreen();
  const ui::Screen& summary = Summary();
  EXPECT_TRUE(ShowsAt(summary, 4, 8, "Rules of 2026 "));
  EXPECT_TRUE(ShowsAt(summary, 5, 8, "Your Input Data"));
  EXPECT_TRUE(ShowsAt(summary, 6, 8, "Current Age, (ie/ 62)"));
  EXPECT_TRUE(ShowsAt(summary, 6, 60, " 62     60 "));
  EXPECT_TRUE(ShowsAt(summary, 7, 8, "Retirement Age, (ie/ 67)"));
  EXPECT_TRUE(ShowsAt(summary, 9, 60, " 2400   1200 "));
  EXPECT_TRUE(ShowsAt(summary, 14, 8, "Benefit for late start, $/mo "));
  EXPECT_TRUE(ShowsAt(summary, 15, 8, "Spouse's own benefit at full retirement age, $"));
  EXPECT_TRUE(ShowsAt(summary, 15, 67, " 1100 "));
  EXPECT_EQ(summary.Text(16, 8, 67), "Your start: 62, January 2026" + std::string(39, ' '));
  EXPECT_EQ(summary.Text(17, 8, 67), "Spouse's start: 67, January 2033" + std::string(35, ' '));
  // The breakeven of an early start names its year.
  EXPECT_TRUE(ShowsAt(summary, 18, 8, "Your optional case is better until your age 8"));
  EXPECT_NE(summary.Text(18).find(", in 20"), std::string::npos) << summary.Text(18);
  EXPECT_TRUE(ShowsAt(summary, 19, 8, "(At this age your cumulative difference, including"));
  EXPECT_FALSE(ShowsAt(summary, 4, 8, "Rules of 2027"));
}

// The spouse's BASE payment is what the spouse is paid at full retirement age: the own
// benefit, or half the worker's when larger, truncated to the dollar as SSA pays it
// ($1,666 on $3,333, SSA's half truncated to the dollar); the summary and the report agree.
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
    EXPECT_TRUE(ShowsAt(Summary(), 9, 67, c.shown)) << plan << ": " << Summary().Text(9);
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
      {"85", "Your start catches up with the BASE CASE at your age 82, in 2046."},
      {"82", "Your start catches up with the BASE CASE at your age 82, in 2046."},
      {"81", "Your start does not catch up with the BASE CASE."},
  };
  for (const auto& c : cases) {
    std::string plan = kLateSingle;
    plan.replace(plan.find("85"), 2, c.lifeExpectancy);
    Load(plan);
    term.frames.clear();
    ShowOnScreen();
    const ui::Screen& summary = Summary();
    EXPECT_TRUE(ShowsAt(summary, 16, 8, "Your start: 70, January 2034 "));
    EXPECT_TRUE(ShowsAt(summary, 18, 8, c.verdict)) << summary.Text(18);
    EXPECT_TRUE(ShowsAt(summary, 19, 8, "(Your cumulative difference, including interest, is"));
    EXPECT_FALSE(ShowsAt(summary, 18, 8, "Your optional case"));
  }
}

// The worker of 62 in 2026 is 79 in 2043. The year stands before the age, so the values
// stand further right, in the columns of the captions.
TEST_F(CurrentLawResultsTest, TableNamesTheRulesTheYearsAndMarksTheSurvivorsYears) {
  Load(kMarried);
  ShowOnScreen(20);  // the last page: ages 79 to 94
  const ui::Screen& first = Table();
  EXPECT_EQ(TableHeading(first),
            (std::vector<std::string>{
                "Rules of 2026        |---- BASE CASE ----|--- OPTION CASE ---|-- DIFFERENCE --",
                "    Your    Income     SocSec Income Net   SocSec Income Net Annual Cumulative",
                "Year Age Earned Other  w/COLA  Tax  Income w/COLA  Tax  Income      + Interest",
            }));
  EXPECT_TRUE(ShowsAt(first, 7, 2, "2026  62 0      0      0      0     0      "));
  EXPECT_TRUE(ShowsAt(first, 24, 14, "S = the survivor's years, after your life expectancy"));
  const ui::Screen& last = term.frames.back();
  EXPECT_TRUE(ShowsAt(last, 7, 2, "2043  79 "));
  EXPECT_TRUE(ShowsAt(last, 13, 2, "2049  85 "));
  EXPECT_TRUE(ShowsAt(last, 14, 2, "2050 S86 "));
  EXPECT_TRUE(ShowsAt(last, 22, 2, "2058 S94 "));
}

// The Earned column holds the household's wages as they count: both people's in the years
// each lives in (the worker of kMarried to 85, in 2049, the spouse to 92); the worker's
// entry after the death counts for nothing. The CSV keeps each person's own column.
TEST_F(CurrentLawResultsTest, EarnedIsTheWagesOfBothWhileEachLives) {
  Load(R"({"rules": "2026", "retirementAge": 62, "lifeExpectancy": 85, "spouseAge": 60,
           "spouseRetirementAge": 67, "spouseLifeExpectancy": 92, "monthlyBenefit": 2400,
           "earnedIncome": {"62": 30000, "85": 1000, "87": 500},
           "spouseEarnedIncome": {"62": 20000, "86": 7000}})");
  RunCalculation(s.plan);
  const std::vector<std::string> lines = ReportLines(s.plan, {"24 December 2026", ""});
  const auto row = [&](const char* label) {
    const auto found = std::find_if(lines.begin(), lines.end(),
                                    [&](const std::string& l) { return l.starts_with(label); });
    return found == lines.end() ? std::string() : found->substr(0, 15);
  };
  EXPECT_EQ(row("2026  62 "), "2026  62 50000 ");
  EXPECT_EQ(row("2049  85 "), "2049  85 1000  ");
  EXPECT_EQ(row("2050 S86 "), "2050 S86 7000  ");
  EXPECT_EQ(row("2051 S87 "), "2051 S87 0     ");
  ShowOnScreen();
  EXPECT_TRUE(ShowsAt(Table(), 7, 2, "2026  62 50000  0 "));
}

// The worker of 62 with $3,000 starts at 70, the spouse of 60 with $1,100 of own benefit
// at 63; without dates of birth both attain every age in January (full retirement ages
// January 2031 and January 2033).
constexpr const char* kLateWorkerEarlySpouse =
    R"({"rules": "2026", "retirementAge": 70, "lifeExpectancy": 85, "spouseAge": 60,
        "spouseRetirementAge": 63, "spouseLifeExpectancy": 92, "monthlyBenefit": 3000,
        "spouseOwnBenefit": 1100})";

// Worked from household.md's amounts. The spouse's own benefit at 63, 48 months early,
// is 36 x 5/9 % + 12 x 5/12 % = 25 % off: $825, $275 less, the whole penalty: the
// spouse part ($1,500 - $1,100) is first paid at the worker's start in January 2034,
// past the spouse's full age, whole. The worker's 36 months of credit are 24 %: $3,720.
// The worker dies first, in January 2050: the spouse, past full age, receives the
// $3,720 the worker was paid ($3,000 in the BASE CASE); should the spouse die then, the
// worker's own $3,720 is more than any survivor benefit on $1,100.
TEST_F(CurrentLawResultsTest, SummaryShowsTheSpousesWholePenaltyAndOnMEachMonthlyAmount) {
  Load(kLateWorkerEarlySpouse);
  term.Type("rs").Type("m").Press(Key::Enter).Press(Key::Enter);
  RunMainLoopOnce(s);
  const ui::Screen& summary = Summary();
  EXPECT_TRUE(ShowsAt(summary, 13, 8, "Penalty for early start, $/mo "));
  EXPECT_TRUE(ShowsAt(summary, 13, 60, " 0     -275 "));
  EXPECT_TRUE(ShowsAt(summary, 14, 60, " 720   NA"));
  EXPECT_TRUE(ShowsAt(summary, 22, 17, "M: monthly amounts.  Press any key to continue"));
  const ui::Screen& page = FirstFrameWith("Paid a month in today's dollars");
  const std::vector<std::string> expected{
      "Paid a month in today's dollars, once both have started:",
      "                    Start                Own  Spouse part  Total",
      "BASE CASE   You     67                 3,000            0  3,000",
      "            Spouse  67                 1,100          400  1,500",
      "OPTION CASE You     70                 3,720            0  3,720",
      "            Spouse  63                   825          400  1,225",
      "",
      "After the first death, in January 2050:",
      "If you die first, your spouse receives $3,720 a month with your",
      "start at 70; $3,000 in the BASE CASE.",
      "If your spouse dies first, you receive $3,720 a month with your",
      "spouse's start at 63; $3,000 in the BASE CASE.",
  };
  for (size_t i = 0; i < expected.size(); ++i) {
    const int row = static_cast<int>(6 + i);
    EXPECT_EQ(page.Text(row, 8, 66), expected[i] + std::string(66 - expected[i].size(), ' '))
        << "row " << row;
  }
  EXPECT_TRUE(ShowsAt(page, 4, 8, "Rules of 2026 "));
  EXPECT_TRUE(ShowsAt(page, 22, 28, "Press any key to continue"));
  EXPECT_TRUE(ShowsAt(Table(), 7, 2, "2026  62 "));  // the table follows the second page
}

// The report tells the same amounts, after the starts.
TEST_F(CurrentLawResultsTest, ReportTellsEachMonthlyAmountAndTheSurvivors) {
  Load(kLateWorkerEarlySpouse);
  RunCalculation(s.plan);
  const std::vector<std::string> lines = ReportLines(s.plan, {"24 December 2026", ""});
  const auto penalty = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.starts_with("Penalty for early start");
  });
  ASSERT_NE(penalty, lines.end());
  EXPECT_TRUE(penalty->ends_with(" 0 -275 ")) << *penalty;
  const auto found =
      std::find(lines.begin(), lines.end(), "After the first death, in January 2050:");
  ASSERT_NE(found, lines.end());
  EXPECT_EQ(*(found + 1), "If you die first, your spouse receives $3,720 a month with your");
  EXPECT_EQ(*(found + 2), "start at 70; $3,000 in the BASE CASE.");
  EXPECT_EQ(*(found - 3), "OPTION CASE You     70                 3,720            0  3,720");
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
  EXPECT_TRUE(has("Your start: 62, January 2026"));
  EXPECT_TRUE(has("Spouse's start: 67, January 2033"));
  const auto row86 = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& l) { return l.starts_with("2050 S86 "); });
  EXPECT_NE(row86, lines.end());
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.starts_with("2049  85 "); }));
  EXPECT_TRUE(lines.back().starts_with("Your optional case is better until your age "))
      << lines.back();

  Load(kLateSingle);
  RunCalculation(s.plan);
  const std::vector<std::string> late = ReportLines(s.plan, {"24 December 2026", ""});
  EXPECT_EQ(late.front(), "Velmora report of 24 December 2026");
  EXPECT_EQ(late.back(), "Your start catches up with the BASE CASE at your age 82, in 2046.");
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
  term.Type("rp").Press(Key::Enter).Press(Key::Enter);
  RunMainLoopOnce(s);
  ASSERT_FALSE(printer.lines.empty());
  EXPECT_EQ(printer.lines.front(), "Velmora report of 24 December 2026, plan late.json");
  EXPECT_EQ(printer.lines.back(),
            "Your start catches up with the BASE CASE at your age 82, in 2046.");
  printer.lines.clear();
  s.planFile.reset();
  s.saveFile = "kept.json";
  term.Type("rp").Press(Key::Enter).Press(Key::Enter);
  RunMainLoopOnce(s);
  EXPECT_EQ(printer.lines.front(), "Velmora report of 24 December 2026, plan kept.json");
}

// The start asked for is the month of attaining its age, the month that holds the day
// before the birthday so many years and months on; it moves to the first month in which
// the person is 62 throughout when earlier, and to today's month when past (household
// rules "Starts", 20 CFR 404.2(c)(4), 404.311(b)). The summary and the report tell the
// age of the month the benefit starts in. Today is January 2027.
TEST_F(CurrentLawResultsTest, StartsAreTheirYearsMonthsAndMonthOnTheSummaryAndTheReport) {
  const struct {
    const char* name;
    BirthDate birth;
    int currentAge, years, months;
    std::optional<Month> started;
    const char* shown;
  } cases[] = {
      // 20 May 1965 + 66 years 4 months: 19 September 2031.
      {"months", {1965, 5, 20}, 62, 66, 4, {}, "66 and 4 months, September 2031"},
      // Born on the 1st: the day before each birthday is the last of the month before.
      {"born on the 1st", {1965, 3, 1}, 62, 66, 4, {}, "66 and 4 months, June 2031"},
      {"one month", {1965, 3, 1}, 62, 66, 1, {}, "66 and 1 month, March 2031"},
      // 62 on 19 May 2027, but 62 throughout only from June.
      {"first month of eligibility", {1965, 5, 20}, 62, 62, 0, {}, "62 and 1 month, June 2027"},
      // 66 and 6 months in January 2027: a start at 66 is past, so it is today.
      {"past start", {1960, 7, 15}, 67, 66, 0, {}, "66 and 6 months, January 2027"},
      {"already started", {1963, 1, 10}, 64, 67, 0, MonthOf(2025, 3), "receiving since March 2025"},
  };
  for (const auto& c : cases) {
    Load(R"({"rules": "2027", "lifeExpectancy": 85, "monthlyBenefit": 1000})");
    PlanInputs& in = s.plan.inputs;
    in.birthDate = c.birth;
    in.currentAge = static_cast<int16_t>(c.currentAge);
    in.retirementAge = static_cast<int16_t>(c.years);
    in.retirementMonths = static_cast<int16_t>(c.months);
    in.started = c.started;
    term.frames.clear();
    ShowOnScreen();
    const std::string line = std::string("Your start: ") + c.shown;
    EXPECT_EQ(Summary().Text(16, 8, 67), line + std::string(67 - line.size(), ' ')) << c.name;
    EXPECT_EQ(Summary().Text(17, 8, 67), std::string(67, ' ')) << c.name;
    RunCalculation(s.plan);
    const std::vector<std::string> lines = ReportLines(s.plan, {"1 January 2027", ""});
    const auto late = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
      return l.starts_with("Benefit for late start, $/mo");
    });
    ASSERT_NE(late, lines.end());
    EXPECT_EQ(*(late + 1), line) << c.name;
    EXPECT_EQ(*(late + 2), "") << c.name;
  }
}

// A spouse who already receives is told so in the spouse's line; the worker's start of
// 66 and 4 months is that of a worker born 2 January 1965 (today's year less the age).
TEST_F(CurrentLawResultsTest, SpouseAlreadyReceivingIsToldSo) {
  Load(R"({"rules": "2027", "retirementAge": 66, "spouseAge": 66, "spouseLifeExpectancy": 90,
           "monthlyBenefit": 2000, "spouseOwnBenefit": 900})");
  s.plan.inputs.retirementMonths = 4;
  s.plan.inputs.spouseStarted = MonthOf(2023, 2);
  ShowOnScreen();
  EXPECT_TRUE(ShowsAt(Summary(), 16, 8, "Your start: 66 and 4 months, May 2031 "));
  EXPECT_TRUE(ShowsAt(Summary(), 17, 8, "Spouse's start: receiving since February 2023 "));
  RunCalculation(s.plan);
  const std::vector<std::string> lines = ReportLines(s.plan, {"1 January 2027", ""});
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Spouse's start: receiving since February 2023"),
            lines.end());
}

// Which sentence the worker's start gets goes by its month against the BASE CASE month,
// the month of attaining full retirement age (67 for births from 1960, 66 and 10 months
// for 1959: 20 CFR 404.409), or today's month when that is past. Born 2 January, each
// attains every age in January; today is January 2027.
TEST_F(CurrentLawResultsTest, TheVerdictGoesByTheStartsMonth) {
  constexpr const char* kBase = "Your start is the BASE CASE itself.";
  constexpr const char* kLate = "Your start catches up with the BASE CASE at your age ";
  const struct {
    int currentAge, years, months;
    const char* verdict;
  } cases[] = {
      {62, 67, 0, kBase}, {62, 66, 11, "Your optional case is better until your age "},
      {62, 67, 1, kLate}, {68, 67, 0, kBase},  // both past: both today
      {67, 67, 4, kLate},                      // four months after today's full retirement age
  };
  for (const auto& c : cases) {
    Load(R"({"rules": "2027", "lifeExpectancy": 90, "monthlyBenefit": 1000})");
    s.plan.inputs.currentAge = static_cast<int16_t>(c.currentAge);
    s.plan.inputs.retirementAge = static_cast<int16_t>(c.years);
    s.plan.inputs.retirementMonths = static_cast<int16_t>(c.months);
    term.frames.clear();
    ShowOnScreen();
    EXPECT_TRUE(ShowsAt(Summary(), 18, 8, c.verdict))
        << c.years << "/" << c.months << ": " << Summary().Text(18);
    const bool explained = c.verdict != kBase;
    EXPECT_EQ(Summary().Text(19, 8, 10) != std::string(10, ' '), explained) << c.years;
  }
}

}  // namespace
}  // namespace velmora
