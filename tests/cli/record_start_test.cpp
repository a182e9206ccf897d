// A run with --earnings or --spouse-earnings: the plan takes the benefit and the age from
// each record, the plan file and a record must agree, and a record the rules cannot use is
// refused.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "cli/plan_file.h"
#include "cli/plan_file_text.h"
#include "cli/record_working.h"
#include "cli/start_plan.h"
#include "print/temp_folder.h"

namespace velmora {
namespace {

// The statement carries a date of birth; the typed record has none, so its tests take the age from
// the plan.
const std::string kStatement = std::string(VELMORA_CLI_TEST_DATA_DIR) + "/sample-statement.xml";
const std::string kTyped = std::string(VELMORA_CLI_TEST_DATA_DIR) + "/sample-record.csv";

class RecordStartTest : public ::testing::Test {
 protected:
  void TearDown() override {
    std::filesystem::remove(planPath);
    std::filesystem::remove(recordPath);
  }
  Options With(const std::string& record, std::optional<std::string> plan = std::nullopt,
               std::optional<RuleSet> rules = RuleSet::k2026) {
    Options options = WithSpouse(record, plan, rules);
    options.spouseEarningsFile.reset();
    options.earningsFile = record;
    return options;
  }
  Options WithSpouse(const std::string& record, std::optional<std::string> plan = std::nullopt,
                     std::optional<RuleSet> rules = RuleSet::k2026) {
    Options options;
    options.spouseEarningsFile = record;
    options.rules = rules;
    if (plan) {
      std::ofstream(planPath) << *plan;
      options.planFile = planPath;
    }
    return options;
  }
  std::string Typed(const std::string& text) {
    std::ofstream(recordPath) << text;
    return recordPath;
  }
  // The plan as --save writes it, which holds each of the fields and reads back as saved.
  std::string SavedReadsBack(const Plan& plan, std::initializer_list<const char*> fields) {
    const std::string saved = PlanFileText(plan);
    for (const char* field : fields) EXPECT_NE(saved.find(field), std::string::npos) << saved;
    const std::variant<Plan, std::string> read = ReadPlanText(saved, "saved.json");
    if (const std::string* error = std::get_if<std::string>(&read)) ADD_FAILURE() << *error;
    if (const Plan* back = std::get_if<Plan>(&read)) {
      EXPECT_EQ(PlanFileText(*back), saved);
    }
    return saved;
  }
  // The sample statement with another date of birth.
  std::string BornOn(const std::string& date) {
    std::string text = FileText(kStatement);
    text.replace(text.find("1964-03-02"), 10, date);
    WriteFile(recordPath, text);
    return recordPath;
  }
  RecordStart Started(const Options& options) {
    std::variant<RecordStart, std::string> start = StartFromRecord(options);
    if (const std::string* error = std::get_if<std::string>(&start)) {
      ADD_FAILURE() << *error;
      return {};
    }
    return std::get<RecordStart>(std::move(start));
  }
  std::string Refusal(const Options& options) {
    std::variant<RecordStart, std::string> start = StartFromRecord(options);
    if (std::holds_alternative<RecordStart>(start)) return "(started)";
    return std::get<std::string>(start);
  }
  const std::string stem =
      (std::filesystem::temp_directory_path() / ("velmora-record-" + std::to_string(getpid())))
          .string();
  const std::string planPath = stem + ".json";
  const std::string recordPath = stem + ".csv";
};

// The anchor of a worker born 1964 with $50,000 a year from 1986 to 2025: $3,437.
TEST_F(RecordStartTest, StatementSetsBenefitAndCurrentAge) {
  const RecordStart start = Started(With(kStatement, R"({"retirementAge": 62})"));
  EXPECT_EQ(start.plan.inputs.currentAge, 62);
  EXPECT_EQ(start.plan.inputs.monthlyBenefit, 3437);
  EXPECT_EQ(start.plan.inputs.recordBenefit, 3437);
  EXPECT_EQ(start.plan.inputs.futureEarnings, 50000);
  EXPECT_EQ(start.worker->working.averageMonthlyEarnings, 9159);
  const Options withoutPlan = With(kStatement);
  EXPECT_EQ(Started(withoutPlan).plan.inputs.monthlyBenefit, 3437);
  const auto chosen = StartPlanOf(withoutPlan);
  ASSERT_TRUE(std::holds_alternative<std::optional<Plan>>(chosen));
  EXPECT_EQ(std::get<std::optional<Plan>>(chosen)->inputs.monthlyBenefit, 3437);
}

// Under 2027 the same worker is 63: the bend points of 2026, the year of 62, then the
// adjustment of December 2026 (3.6 %): $3,437.00 x 1.036 = $3,560.73, to the dime $3,560.70.
TEST_F(RecordStartTest, UnderTheRulesOf2027TheBenefitOf62IsAdjusted) {
  for (const std::string& record : {kStatement, kTyped}) {
    const std::optional<std::string> plan =
        record == kTyped ? std::optional<std::string>(R"({"currentAge": 63})") : std::nullopt;
    const RecordStart start = Started(With(record, plan, RuleSet::k2027));
    EXPECT_EQ(start.plan.inputs.currentAge, 63) << record;
    EXPECT_EQ(start.worker->working.bendPointYear, 2026) << record;
    ASSERT_EQ(start.worker->working.adjustments.size(), 1u) << record;
    EXPECT_EQ(start.worker->working.benefitCents, 356070) << record;
    EXPECT_EQ(start.plan.inputs.monthlyBenefit, 3560) << record;
  }
}

TEST_F(RecordStartTest, TypedRecordTakesItsYearOfBirthFromThePlan) {
  EXPECT_EQ(Started(With(kTyped, R"({"currentAge": 62})")).plan.inputs.monthlyBenefit, 3437);
  // At 46 in 2026 the years 2026 to 2041 bring futureEarnings: nothing more with none,
  // more with the taxable maximum.
  const RecordStart idle = Started(With(kTyped, R"({"currentAge": 46, "futureEarnings": 0})"));
  EXPECT_EQ(idle.worker->working.eligibilityYear, 2042);
  EXPECT_EQ(idle.plan.inputs.futureEarnings, 0);
  EXPECT_EQ(idle.plan.inputs.monthlyBenefit, 3437);
  const RecordStart busy = Started(With(kTyped, R"({"currentAge": 46, "futureEarnings": 184500})"));
  EXPECT_GT(busy.plan.inputs.monthlyBenefit, 3437);
}

// Wages above the taxable maximum assume the maximum for the years to come, the most a
// plan file takes: $184,500 in 2026, $192,300 in 2027 (ssa-taxable-maximum.csv).
TEST_F(RecordStartTest, DefaultFutureEarningsStopAtTheTaxableMaximum) {
  const std::string record = Typed("2024,500000\n2025,500000\n");
  const std::string plan = R"({"currentAge": 40})";
  EXPECT_EQ(Started(With(record, plan, RuleSet::k2026)).plan.inputs.futureEarnings, 184500);
  EXPECT_EQ(Started(With(record, plan, RuleSet::k2027)).plan.inputs.futureEarnings, 192300);
}

// Either person's record, the worker's or the spouse's.
TEST_F(RecordStartTest, PlansAndRecordsThatDisagreeAreRefused) {
  for (const bool spouse : {false, true}) {
    const std::string field = spouse ? "spouseAge" : "currentAge";
    const auto with = [&](const std::optional<std::string>& plan, std::optional<RuleSet> rules) {
      return spouse ? WithSpouse(kStatement, plan, rules) : With(kStatement, plan, rules);
    };
    EXPECT_EQ(Refusal(with("{\"" + field + "\": 60}", RuleSet::k2026)),
              planPath + ": " + field +
                  ": 60 does not agree with the date of birth 1964-03-02 in " + kStatement +
                  ", who attains 62 in 2026; change " + field + " to 62 or leave it out");
    EXPECT_EQ(Refusal(with(std::nullopt, RuleSet::k1994)),
              kStatement +
                  ": an earnings record is worked out with the published figures of today, and "
                  "this plan follows the rules of 1994; choose current law with --rules current "
                  "(the rules of 2027)");
  }
  EXPECT_EQ(Refusal(With(kStatement, R"({"rules": "2026"})", std::nullopt)), "(started)");
  EXPECT_EQ(Refusal(With(Typed("2026,100\n2027,100\n"))),
            recordPath + ":2: the year 2027 is outside 1937 to 2026, the year of the rules");
}

// A statement's date of birth is the person's birthDate (or spouseBirthDate), which --save
// keeps; the plan may give the same one, and another is refused, as an age that differs
// is. A typed record has none, and the plan's own gives the year of birth.
TEST_F(RecordStartTest, ARecordsDateOfBirthIsThePlansDateOfBirth) {
  const RecordStart worker = Started(With(kStatement));
  EXPECT_EQ(BirthDateText(*worker.plan.inputs.birthDate), "1964-03-02");
  EXPECT_EQ(worker.plan.inputs.currentAge, 62);
  SavedReadsBack(worker.plan, {"\"birthDate\": \"1964-03-02\""});
  const RecordStart spouse = Started(WithSpouse(kStatement));
  EXPECT_EQ(BirthDateText(*spouse.plan.inputs.spouseBirthDate), "1964-03-02");
  EXPECT_FALSE(spouse.plan.inputs.birthDate);
  SavedReadsBack(spouse.plan, {"\"spouseBirthDate\": \"1964-03-02\"", "\"spouseAge\": 62"});

  EXPECT_EQ(Started(With(kStatement, R"({"birthDate": "1964-03-02", "currentAge": 62})"))
                .plan.inputs.currentAge,
            62);
  EXPECT_EQ(Refusal(With(kStatement, R"({"birthDate": "1964-03-03"})")),
            planPath +
                ": birthDate: 1964-03-03 does not agree with the date of birth 1964-03-02 in " +
                kStatement + "; change birthDate or leave it out");
  EXPECT_EQ(Refusal(WithSpouse(kStatement, R"({"spouseBirthDate": "1965-03-02"})")),
            planPath + ": spouseBirthDate: 1965-03-02 does not agree with the date of birth " +
                "1964-03-02 in " + kStatement + "; change spouseBirthDate or leave it out");

  const RecordStart typed = Started(With(kTyped, R"({"birthDate": "1963-11-20"})"));
  EXPECT_EQ(typed.plan.inputs.currentAge, 63);
  EXPECT_NE(RecordWorkingText(typed).find(
                "Rules of 2026; born 1963-11-20 (from birthDate), age 63 in 2026.\n"),
            std::string::npos)
      << RecordWorkingText(typed);
}

TEST_F(RecordStartTest, DateOfBirthOutsideThePlannedAgesIsRefused) {
  std::string old = FileText(kStatement);
  old.replace(old.find("1964-03-02"), 10, "1951-07-01");
  WriteFile(recordPath, old);
  EXPECT_EQ(Refusal(With(recordPath)),
            "the date of birth 1951-07-01 in " + recordPath +
                " gives 75 in 2026, and Velmora plans for current ages from 19 to 70 (to 99 for "
                "one who already receives a benefit, with started)");
}

TEST_F(RecordStartTest, FutureEarningsMustBeAWholeAmountUpToTheTaxableMaximum) {
  const struct {
    std::string plan;
    std::string message;
  } cases[] = {
      {R"({"rules": "2026", "futureEarnings": 184501})",
       "futureEarnings: must be a whole number from 0 to 184500, not 184501"},
      {R"({"rules": "2026", "futureEarnings": -1})",
       "futureEarnings: must be a whole number from 0 to 184500, not -1"},
      {R"({"rules": "2026", "futureEarnings": 5.5})",
       "futureEarnings: must be a whole number from 0 to 184500, not 5.5"},
      {R"({"futureEarnings": 1000})",
       "futureEarnings: is used only with an earnings record under current law, and this plan "
       "follows the rules of 1994 (the default; \"rules\": \"2027\" chooses current law)"},
  };
  for (const auto& c : cases) {
    const std::variant<Plan, std::string> read = ReadPlanText(c.plan, "plan.json");
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.plan;
    EXPECT_EQ(std::get<std::string>(read), "plan.json: " + c.message);
  }
}

TEST_F(RecordStartTest, SavedPlanKeepsTheBenefitAndFutureEarnings) {
  const RecordStart start = Started(With(kStatement, R"({"futureEarnings": 40000})"));
  SavedReadsBack(start.plan, {"\"monthlyBenefit\": 3437", "\"futureEarnings\": 40000"});
}

TEST_F(RecordStartTest, WorkingShowsEveryStepAndTheStatementsEstimates) {
  RecordStart start = Started(With(kStatement));
  start.worker->name = "statement.xml";
  const std::string text = RecordWorkingText(start);
  for (const char* expected : {
           "The benefit from the earnings record statement.xml\n",
           "Rules of 2026; born 1964-03-02, age 62 in 2026.\n",
           "62 in 2026; full retirement age 67.\n",
           "\n1986   22     50,000.00   42,000  4.0322882    169,356.10    *\n",
           "\n2030   66          0.00  184,500  1.0000000          0.00       earnedIncome\n",
           "The record gives 1982 to 1985 together, $8,000.00:\n",
           "The 35 highest years, marked *: $3,846,945.35 in all.\n",
           "rounded down: $9,159.\n",
           "Bend points of 2026: $1,286 and $7,749.\n",
           "  32 % of $6,463 = $2,068.16\n",
           "Primary insurance amount (PIA): $3,437.06, rounded down to the dime: $3,437.00.\n",
           "Monthly benefit at full retirement age (monthlyBenefit): $3,437.\n",
           "SSA's statement estimates $2,405 a month at 62, $3,437 at 67 and $4,261 at 70.",
           "SSA assumes you keep\nearning your last posted wages until you claim",
       })
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  std::stringstream lines(text);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
  start.worker->name = "evil\x1b[2J.xml";
  EXPECT_EQ(RecordWorkingText(start).find('\x1b'), std::string::npos);
}

TEST_F(RecordStartTest, WorkingOfAWorkerPast62ShowsEachAdjustment) {
  const RecordStart start = Started(With(Typed("2022,84000\n2024,84000\n2025,-1\n"),
                                         R"({"currentAge": 64, "earnedIncome": {"64": 42000}})"));
  const std::string text = RecordWorkingText(start);
  EXPECT_NE(text.find("All 7 years, marked * (the 28 missing of 35 count as 0)"), std::string::npos)
      << text;
  EXPECT_NE(text.find("Cost-of-living adjustment of December 2024, 2.5 %: $461.20"),
            std::string::npos);
  EXPECT_NE(text.find("Cost-of-living adjustment of December 2025, 2.8 %: $474.10"),
            std::string::npos);
  EXPECT_EQ(start.plan.inputs.monthlyBenefit, 474);
}

TEST_F(RecordStartTest, WorkingNamesTheYearsOfTheRecordThatDoNotCount) {
  const RecordStart start =
      Started(With(Typed("1949,3000\n1950,3000\n2020,84000\n2026,-1\n"), R"({"currentAge": 20})"));
  const std::string text = RecordWorkingText(start);
  EXPECT_NE(text.find("\nNot counted, before 1951: 1949, 1950.\n"), std::string::npos) << text;
  // Born 2006: the years before it are named, and no row has an age below 0.
  const RecordStart young =
      Started(With(Typed("1990,0\n2000,500\n2024,84000\n"), R"({"currentAge": 20})"));
  const std::string youngText = RecordWorkingText(young);
  EXPECT_NE(youngText.find("\nNot counted, before the year of birth, 2006: 1990, 2000.\n"),
            std::string::npos)
      << youngText;
  EXPECT_NE(youngText.find("\n2006    0 "), std::string::npos) << youngText;
  EXPECT_EQ(youngText.find(" -"), std::string::npos) << youngText;
}

// The heading says what each kind of year among the rows brings, in the words of the rows'
// notes, and only the kinds the rows hold (earnings.md, the computation, steps 1 and 2).
TEST_F(RecordStartTest, WorkingSaysWhatEachKindOfYearBrings) {
  const std::string posted = "Years posted: the earnings the record gives.\n";
  const std::string gap = "Past years the record does not list (not in record): nothing earned.\n";
  const std::string planWages =
      "Years from 62 not posted, past or to come: the plan's wages of that age\n(earnedIncome), "
      "0 where it has none.\n";
  const struct {
    const char* label;
    const char* record;
    const char* plan;
    std::vector<std::string> said;
    std::vector<std::string> unsaid;
    std::vector<std::string> rows;
  } cases[] = {
      // Born 1962: 2023 a gap, 2025 (63) not posted and 2026 to come take the plan's wages.
      {"past 62",
       "2022,84000\n2024,84000\n2025,-1\n",
       R"({"currentAge": 64, "earnedIncome": {"64": 42000}})",
       {posted, gap, planWages},
       {"Years before 62"},
       {"\n2025   63          0.00", "earnedIncome\n", "\n2026   64     42,000.00"}},
      // Born 1980: 2025 not posted and 2026 to 2041 (61) take futureEarnings.
      {"before 62",
       "2024,60000\n2025,-1\n",
       R"({"currentAge": 46})",
       {posted,
        "Years before 62 not posted, and those from 2026 on: $60,000 a year\n(futureEarnings).\n",
        planWages},
       {gap},
       {"\n2025   45     60,000.00", "\n2041   61     60,000.00"}},
  };
  for (const auto& c : cases) {
    const std::string text = RecordWorkingText(Started(With(Typed(c.record), c.plan)));
    for (const std::string& words : c.said)
      EXPECT_NE(text.find(words), std::string::npos) << c.label << ": " << words << "\n" << text;
    for (const std::string& words : c.unsaid)
      EXPECT_EQ(text.find(words), std::string::npos) << c.label << ": " << words << "\n" << text;
    for (const std::string& row : c.rows)
      EXPECT_NE(text.find(row), std::string::npos) << c.label << ": " << row << "\n" << text;
  }
}

// The wages of the coming years typed after the start: the statement's worker under 2027
// earns $150,000 at 63 to 66 (2027 to 2030). Worked by hand from earnings.md's steps and
// the published figures: the four years, at face value, replace the four lowest of the 35
// counted (2017 to 2020, indexed by AWI(2024) / AWI(year): $69,399.79, $66,972.38,
// $64,553.22, $62,779.37), so $3,846,945.35 - $263,704.76 + $600,000 = $4,183,240.59; AIME
// $9,960; PIA 90 % of $1,286 + 32 % of $6,463 + 15 % of $2,211 = $3,557.21, to the dime
// $3,557.20; with December 2026's 3.6 %, $3,685.27, to the dime $3,685.20.
TEST_F(RecordStartTest, BenefitIsRedoneWithTheWagesOfTheComingYears) {
  const struct {
    const char* label;
    Person person;
    int16_t typedBenefit;  // on the Social Security screen before the wages; 0 for none
    int16_t want;
  } cases[] = {
      {"worker", Person::kWorker, 0, 3685},
      {"worker who typed a benefit", Person::kWorker, 3000, 3000},
      {"spouse", Person::kSpouse, 0, 3685},
      {"spouse who typed a benefit", Person::kSpouse, 3000, 3000},
  };
  for (const auto& c : cases) {
    const bool worker = c.person == Person::kWorker;
    RecordStart start =
        Started(worker ? With(kStatement, std::nullopt, RuleSet::k2027)
                       : WithSpouse(kStatement, R"({"currentAge": 62})", RuleSet::k2027));
    Plan plan = start.plan;
    int16_t& benefit = worker ? plan.inputs.monthlyBenefit : plan.inputs.spouseOwnBenefit;
    EXPECT_EQ(benefit, 3560) << c.label;
    if (c.typedBenefit != 0) benefit = c.typedBenefit;
    // The spouse's wages are kept at the worker's ages: the worker is a year younger.
    AgeTable& wages = worker ? plan.tables.earnedIncome : plan.tables.spouseEarnedIncome;
    const int firstAge = worker ? 63 : 62;
    for (int age = firstAge; age < firstAge + 4; ++age) wages[static_cast<size_t>(age)] = 150000;
    RedoRecordBenefits(plan, start);
    EXPECT_EQ(benefit, c.want) << c.label;
    const std::optional<PersonRecord>& record = worker ? start.worker : start.spouse;
    ASSERT_TRUE(record) << c.label;
    const bool redone = c.typedBenefit == 0;
    EXPECT_EQ(record->working.averageMonthlyEarnings, redone ? 9960 : 9159) << c.label;
    if (worker && redone) {
      EXPECT_EQ(plan.inputs.recordBenefit, 3685) << c.label;
    }
    // A second redo with nothing changed gives the same.
    RedoRecordBenefits(plan, start);
    EXPECT_EQ(benefit, c.want) << c.label;
  }
}

// The spouse's record is worked as the worker's: the anchor of a worker born 1964 with
// $50,000 a year from 1986 to 2025 gives $3,437 as the spouse's own benefit too, and the
// worker's benefit and futureEarnings stay the plan's.
TEST_F(RecordStartTest, SpousesRecordGivesTheSpousesOwnBenefitAndAge) {
  const struct {
    std::string record;
    std::optional<std::string> plan;
  } cases[] = {{kStatement, std::nullopt}, {kTyped, R"({"spouseAge": 62})"}};
  for (const auto& c : cases) {
    const RecordStart start = Started(WithSpouse(c.record, c.plan));
    const PlanInputs& in = start.plan.inputs;
    EXPECT_EQ(in.spouseAge, 62) << c.record;
    EXPECT_EQ(in.spouseOwnBenefit, 3437) << c.record;
    ASSERT_TRUE(start.spouse) << c.record;
    EXPECT_EQ(start.spouse->working.averageMonthlyEarnings, 9159) << c.record;
    EXPECT_EQ(start.spouse->working.futureEarnings, 50000) << c.record;
    EXPECT_FALSE(start.worker) << c.record;
    EXPECT_EQ(in.monthlyBenefit, 1000) << c.record;
    EXPECT_EQ(in.recordBenefit, 0) << c.record;
    EXPECT_FALSE(in.futureEarnings) << c.record;
  }
  // A spouse new to the plan gets the age screen's latest start and life expectancy.
  const PlanInputs& in = Started(WithSpouse(kStatement)).plan.inputs;
  EXPECT_EQ(in.spouseRetirementAge, 70);
  EXPECT_EQ(in.spouseLifeExpectancy, 99);
  EXPECT_EQ(in.ageDifference, 0);
}

// Both records in one run, under 2027: each is 63 and $3,437.00 raised by the 3.6 % of
// December 2026 is $3,560.70; the worker's futureEarnings leaves the spouse's years alone.
TEST_F(RecordStartTest, BothRecordsGiveBothBenefits) {
  Options options = WithSpouse(kTyped, R"({"spouseAge": 63, "futureEarnings": 0})", RuleSet::k2027);
  options.earningsFile = BornOn("1964-08-20");
  const RecordStart start = Started(options);
  EXPECT_EQ(start.plan.inputs.currentAge, 63);
  EXPECT_EQ(start.plan.inputs.ageDifference, 0);
  EXPECT_EQ(start.spouse->working.benefitCents, 356070);
  EXPECT_EQ(start.plan.inputs.spouseOwnBenefit, 3560);
  EXPECT_EQ(start.spouse->working.futureEarnings, 50000);
  EXPECT_EQ(start.worker->working.futureEarnings, 0);
  const std::string text = RecordWorkingText(start);
  const size_t worker = text.find("Your benefit from the earnings record " + recordPath + "\n");
  const size_t spouse = text.find("\n\nYour spouse's benefit from the earnings record " + kTyped);
  EXPECT_LT(worker, spouse) << text;
  EXPECT_NE(spouse, std::string::npos) << text;
  EXPECT_NE(text.find("Rules of 2027; born in 1964 (from spouseAge), age 63 in 2027.\n"),
            std::string::npos);
  EXPECT_NE(text.find("(spouseOwnBenefit): $3,560.\n"), std::string::npos);
}

// The spouse's years from 62 not posted bring the plan's spouseEarnedIncome, which is kept
// at the worker's ages: a spouse of 60 beside a worker of 64 earns at 62 what the table
// holds at 66.
TEST_F(RecordStartTest, SpousesPlannedWagesAreTakenAtTheSpousesAges) {
  const RecordStart start = Started(
      WithSpouse(kTyped,
                 R"({"currentAge": 64, "retirementAge": 66, "spouseAge": 60, "lifeExpectancy": 90,
          "spouseEarnedIncome": {"64": 11000, "66": 30000}})"));
  const RecordBenefit& spouse = start.spouse->working;
  const auto at62 = std::find_if(spouse.years.begin(), spouse.years.end(),
                                 [](const WorkedYear& y) { return y.age == 62; });
  ASSERT_NE(at62, spouse.years.end());
  EXPECT_EQ(at62->year, 2028);
  EXPECT_EQ(at62->source, EarningsSource::kPlanWages);
  EXPECT_EQ(at62->earningsCents, 3000000);
  EXPECT_NE(RecordWorkingText(start).find("30,000.00       spouseEarnedIncome\n"),
            std::string::npos)
      << RecordWorkingText(start);
}

TEST_F(RecordStartTest, SpousesRecordThatThePlanCannotTakeIsRefused) {
  EXPECT_EQ(Refusal(WithSpouse(kTyped)),
            kTyped +
                ": the spouse's record gives no date of birth and the plan no spouse; give the "
                "spouse's age as spouseAge in the plan (--plan FILE)");
  EXPECT_EQ(Refusal(WithSpouse(BornOn("2007-01-02"))),
            "the date of birth 2007-01-02 in " + recordPath +
                " gives 19 in 2026, and Velmora plans for spouse's ages from 20 to 70 (to 99 for "
                "one who already receives a benefit, with spouseStarted)");
  // The age of the date of birth meets the plan's other ages as a typed one would.
  EXPECT_EQ(
      Refusal(WithSpouse(kStatement, R"({"spouseRetirementAge": 62, "spouseLifeExpectancy": 62})",
                         RuleSet::k2027)),
      planPath + ": spouseLifeExpectancy: must not be below spouseAge (63), not 62");
}

// A plan saved from a run with the spouse's record keeps the spouse's age and own benefit
// in the fields it already has, and reads back as it was saved, alone or with the record.
TEST_F(RecordStartTest, SavedPlanKeepsTheSpousesAgeAndOwnBenefit) {
  const RecordStart start = Started(WithSpouse(kStatement, R"({"spouseOwnBenefit": 12})"));
  const std::string saved =
      SavedReadsBack(start.plan, {"\"spouseAge\": 62", "\"spouseOwnBenefit\": 3437"});
  WriteFile(planPath, saved);
  Options again = WithSpouse(kStatement);
  again.planFile = planPath;
  EXPECT_EQ(PlanFileText(Started(again).plan), saved);
}

// Born on 1 January, a person attains each age on 31 December, in the year before the
// birthday's: one born 1 January 1962 is 65 in 2026 and counts as born in 1961 for the
// benefit's tables (20 CFR 404.2(c)(4)): 62 in 2023, indexed to 2021, the bend points of
// 2023 and the adjustments of December 2023 to 2025. Born a day later: 64, 62 in 2024.
// A spouse born 1 January 1960 counts as born in 1959, whose full retirement age is 66 and
// 10 months (20 CFR 404.409).
TEST_F(RecordStartTest, BirthOnTheFirstOfJanuaryCountsAsTheYearBefore) {
  const struct {
    const char* born;
    bool spouse;
    RuleSet rules;
    int age, eligibilityYear, indexingYear, fullRetirementMonths, adjustments;
  } cases[] = {
      {"1962-01-01", false, RuleSet::k2026, 65, 2023, 2021, 67 * 12, 3},
      {"1962-01-02", false, RuleSet::k2026, 64, 2024, 2022, 67 * 12, 2},
      {"1960-01-01", true, RuleSet::k2027, 68, 2021, 2019, 66 * 12 + 10, 6},
      {"1960-01-02", true, RuleSet::k2027, 67, 2022, 2020, 67 * 12, 5},
  };
  for (const auto& c : cases) {
    const std::string record = BornOn(c.born);
    const RecordStart start = Started(c.spouse ? WithSpouse(record, std::nullopt, c.rules)
                                               : With(record, std::nullopt, c.rules));
    const PlanInputs& in = start.plan.inputs;
    const RecordBenefit& b = c.spouse ? start.spouse->working : start.worker->working;
    EXPECT_EQ(c.spouse ? in.spouseAge : in.currentAge, c.age) << c.born;
    EXPECT_EQ(b.eligibilityYear, c.eligibilityYear) << c.born;
    EXPECT_EQ(b.indexingYear, c.indexingYear) << c.born;
    EXPECT_EQ(b.bendPointYear, c.eligibilityYear) << c.born;
    EXPECT_EQ(b.fullRetirementMonths, c.fullRetirementMonths) << c.born;
    EXPECT_EQ(b.adjustments.size(), static_cast<size_t>(c.adjustments)) << c.born;
  }
}

}  // namespace
}  // namespace velmora
