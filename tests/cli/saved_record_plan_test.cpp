// A plan saved from a run with --earnings reads back as it was saved: whatever the record
// holds, the file is one that --plan takes, and it gives the same figures, alone or with
// the record again.

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <variant>

#include "cli/headless.h"
#include "cli/plan_file.h"
#include "cli/plan_file_text.h"
#include "cli/start_plan.h"
#include "plan/earnings_series.h"
#include "print/temp_folder.h"

namespace velmora {
namespace {

enum class Form { kStatement, kTyped };
enum class Wages { kAboveMaximum, kBelowMaximum };

struct SaveCase {
  const char* name;
  Form form;
  Wages wages;
  RuleSet rules;
  bool givesFutureEarnings;
  unsigned seed;
};

void PrintTo(const SaveCase& c, std::ostream* out) {
  *out << c.name;
}

// A worker drawn from the case's seed: an age the age screen takes, taxed earnings from
// 18 to last year, the last year perhaps not yet posted, and futureEarnings in the plan if
// the case gives it.
struct Worker {
  int ruleYear = 0;
  int age = 0;
  std::vector<std::pair<int, int64_t>> years;  // -1: not yet posted
  std::optional<int64_t> futureEarnings;
};

int RuleYearOf(RuleSet rules) {
  return rules == RuleSet::k2027 ? 2027 : 2026;
}

Worker Drawn(const SaveCase& c) {
  std::mt19937 random(c.seed);
  auto between = [&random](int64_t low, int64_t high) {
    return std::uniform_int_distribution<int64_t>(low, high)(random);
  };
  Worker w;
  w.ruleYear = RuleYearOf(c.rules);
  w.age = static_cast<int>(between(22, 65));
  const int first = std::max(w.ruleYear - w.age + 18, 1951);
  for (int year = first; year < w.ruleYear; ++year) {
    const int64_t maximum = *TaxableMaximum().At(year);
    const int64_t wages =
        c.wages == Wages::kAboveMaximum ? between(maximum + 1, 3 * maximum) : between(0, maximum);
    w.years.emplace_back(year, wages);
  }
  if (between(0, 2) == 0) w.years.back().second = -1;
  if (c.givesFutureEarnings) w.futureEarnings = between(0, *TaxableMaximum().At(w.ruleYear));
  return w;
}

std::string StatementText(const Worker& w) {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<osss:OnlineSocialSecurityStatementData xmlns:osss=\"http://ssa.gov/osss/schemas/2.0\">\n"
      "<osss:UserInformation><osss:DateOfBirth>" +
      std::to_string(w.ruleYear - w.age) +
      "-06-15</osss:DateOfBirth></osss:UserInformation>\n<osss:EarningsRecord>\n";
  for (const auto& [year, wages] : w.years)
    text += "<osss:Earnings startYear=\"" + std::to_string(year) + "\" endYear=\"" +
            std::to_string(year) + "\"><osss:FicaEarnings>" + std::to_string(wages) +
            "</osss:FicaEarnings></osss:Earnings>\n";
  return text + "</osss:EarningsRecord>\n</osss:OnlineSocialSecurityStatementData>\n";
}

std::string TypedText(const Worker& w) {
  std::string text = "year,earnings\n";
  for (const auto& [year, wages] : w.years)
    text += std::to_string(year) + "," + std::to_string(wages) + "\n";
  return text;
}

// The plan beside the record: a typed record gives no date of birth, so the plan gives
// the age.
std::string PlanText(const SaveCase& c, const Worker& w) {
  std::string fields;
  if (c.form == Form::kTyped) fields += "\"currentAge\": " + std::to_string(w.age);
  if (w.futureEarnings)
    fields +=
        (fields.empty() ? "" : ", ") + ("\"futureEarnings\": " + std::to_string(*w.futureEarnings));
  return "{" + fields + "}";
}

RecordStart Started(const Options& options) {
  std::variant<RecordStart, std::string> start = StartFromRecord(options);
  if (const std::string* problem = std::get_if<std::string>(&start)) {
    ADD_FAILURE() << *problem;
    return {};
  }
  return std::get<RecordStart>(std::move(start));
}

class SavedRecordPlan : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SavedRecordPlan, ReadsBackWithTheSameFigures) {
  const SaveCase& c = GetParam();
  const Worker w = Drawn(c);
  TempFolder folder;
  Options options;
  options.rules = c.rules;
  options.earningsFile = folder / "record";
  WriteFile(*options.earningsFile, c.form == Form::kStatement ? StatementText(w) : TypedText(w));
  options.planFile = folder / "plan.json";
  WriteFile(*options.planFile, PlanText(c, w));
  const RecordStart start = Started(options);
  ASSERT_FALSE(HasFailure());

  const std::string saved = PlanFileText(start.plan);
  const std::variant<Plan, std::string> read = ReadPlanText(saved, "saved.json");
  ASSERT_TRUE(std::holds_alternative<Plan>(read)) << std::get<std::string>(read) << "\n" << saved;
  const Plan& alone = std::get<Plan>(read);
  EXPECT_EQ(PlanFileText(alone), saved);
  EXPECT_EQ(ReportText(alone), ReportText(start.plan));
  EXPECT_EQ(ComparisonCsv(alone), ComparisonCsv(start.plan));

  // With the record again, the saved futureEarnings gives the benefit it gave.
  WriteFile(*options.planFile, saved);
  const RecordStart again = Started(options);
  EXPECT_EQ(again.worker->working.benefitCents, start.worker->working.benefitCents);
  EXPECT_EQ(again.plan.inputs.monthlyBenefit, start.plan.inputs.monthlyBenefit);
  EXPECT_EQ(PlanFileText(again.plan), saved);
}

// Each case draws its own worker from its seed, so the names and the workers are the
// same in every build.
const SaveCase kCases[] = {
    {"StatementAboveMaximum2026", Form::kStatement, Wages::kAboveMaximum, RuleSet::k2026, false, 1},
    {"StatementAboveMaximum2027", Form::kStatement, Wages::kAboveMaximum, RuleSet::k2027, false, 2},
    {"StatementBelowMaximum2026", Form::kStatement, Wages::kBelowMaximum, RuleSet::k2026, false, 3},
    {"StatementBelowMaximum2027", Form::kStatement, Wages::kBelowMaximum, RuleSet::k2027, false, 4},
    {"TypedAboveMaximum2026", Form::kTyped, Wages::kAboveMaximum, RuleSet::k2026, false, 5},
    {"TypedAboveMaximum2027", Form::kTyped, Wages::kAboveMaximum, RuleSet::k2027, false, 6},
    {"TypedBelowMaximum2026", Form::kTyped, Wages::kBelowMaximum, RuleSet::k2026, false, 7},
    {"TypedBelowMaximum2027", Form::kTyped, Wages::kBelowMaximum, RuleSet::k2027, false, 8},
    {"StatementAboveMaximumPlanGivesFuture", Form::kStatement, Wages::kAboveMaximum, RuleSet::k2027,
     true, 9},
    {"TypedAboveMaximumPlanGivesFuture", Form::kTyped, Wages::kAboveMaximum, RuleSet::k2026, true,
     10},
    {"TypedBelowMaximumPlanGivesFuture", Form::kTyped, Wages::kBelowMaximum, RuleSet::k2027, true,
     11},
};

INSTANTIATE_TEST_SUITE_P(Workers, SavedRecordPlan, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SaveCase>& drawn) {
                           return std::string(drawn.param.name);
                         });

}  // namespace
}  // namespace velmora
