// With --save, random keys on every input screen: whenever the program waits for a key
// (where a hang-up, a kill or a crash could end it), the saved file reads back as
// --plan F --save F would read it, and gives the same --csv as the session. Each session
// that ends through the exit screen is followed by one that starts from the saved file.
// A failing seed is named, to be replayed alone with VELMORA_PROPERTY_SEED=n.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <variant>

#include "cli/headless.h"
#include "cli/memory_file.h"
#include "cli/plan_file.h"
#include "cli/plan_file_text.h"
#include "print/temp_folder.h"
#include "random_events.h"
#include "shell/error_trap.h"
#include "shell/startup.h"
#include "shell_fixture.h"

namespace velmora {
namespace {

constexpr uint32_t kSeeds = 30;
#if defined(__SANITIZE_ADDRESS__)
constexpr long kEventsPerSeed = 800;
#else
constexpr long kEventsPerSeed = 3000;
#endif

struct PropertyFailure {
  std::string what;
};

// What --csv writes for a plan, its messages and its status.
std::string CsvRun(const Plan& plan) {
  MemoryFile out, err;
  const int status = WriteHeadless(RunMode::kCsv, plan, out, err);
  return "status " + std::to_string(status) + "\n" + err.str() + out.str();
}

// "LINE instead of LINE" for the first line where two texts part.
std::string FirstOtherLine(const std::string& got, const std::string& wanted) {
  std::istringstream a(got), b(wanted);
  std::string lineA, lineB;
  while (true) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA));
    const bool moreB = static_cast<bool>(std::getline(b, lineB));
    if (!moreA && !moreB) return "the same lines";
    if (lineA != lineB || moreA != moreB)
      return "'" + (moreA ? lineA : "(end)") + "' instead of '" + (moreB ? lineB : "(end)") + "'";
  }
}

// The session's plan as the user has it once the open screen closes: the age screen
// clears a single worker's spouse defaults then.
Plan AsClosed(Plan plan) {
  PlanInputs& in = plan.inputs;
  if (in.spouseAge == 0) in.spouseRetirementAge = in.spouseLifeExpectancy = 0;
  return plan;
}

// Start plans that reach married plans, both rule sets, incomes, a spouse's own benefit
// and the household's choices of current law (the survivor's start, a benefit cut, the
// spouse's wages, a date of birth, a start in months, one already made) without typing
// them in.
std::optional<Plan> RandomStartPlan(std::mt19937& rng) {
  static const char* const kPlans[] = {
      R"({"currentAge": 60, "retirementAge": 62, "lifeExpectancy": 99, "spouseAge": 58,
          "spouseRetirementAge": 64, "spouseLifeExpectancy": 95, "monthlyBenefit": 2500,
          "earnedIncome": {"62": 30000, "63": 20000}, "otherIncome": {"70": 12000}})",
      R"({"rules": "2026", "currentAge": 61, "retirementAge": 63, "lifeExpectancy": 88,
          "spouseAge": 59, "spouseOwnBenefit": 800, "monthlyBenefit": 2100,
          "earnedIncome": {"62": 40000}, "deduction": {"64": 30000}})",
      R"({"rules": "2026", "currentAge": 64, "retirementAge": 64, "lifeExpectancy": 64})",
      R"({"rules": "2027", "currentAge": 63, "lifeExpectancy": 80, "spouseAge": 60,
          "spouseOwnBenefit": 900, "survivorStart": "full",
          "benefitCut": {"year": 2033, "percent": 23}, "earnedIncome": {"64": 30000},
          "spouseEarnedIncome": {"64": 20000, "85": 10000}})",
      R"({"rules": "2027", "birthDate": "1960-06-15", "monthlyBenefit": 2000,
          "retirementAge": 68, "retirementMonths": 5, "lifeExpectancy": 90, "spouseAge": 72,
          "spouseStarted": "2019-03", "spouseOwnBenefit": 1100, "spouseLifeExpectancy": 88})",
  };
  const size_t pick = rng() % (std::size(kPlans) + 1);
  if (pick == std::size(kPlans)) return std::nullopt;
  std::variant<Plan, std::string> read = ReadPlanText(kPlans[pick], "start plan");
  if (const std::string* refusal = std::get_if<std::string>(&read))
    throw PropertyFailure{"a start plan was refused: " + *refusal};
  return std::get<Plan>(read);
}

// Random input, but on the main menu one of the four input screens is opened.
class PropertyTerminal : public ui::ScriptedTerminal {
 public:
  PropertyTerminal(uint32_t seed, long events, std::string saved)
      : rng_(seed), left_(events), saved_(std::move(saved)) {}

  std::mt19937& rng() { return rng_; }
  void Watch(Session* s) { session_ = s; }
  void AtMainMenu() { atMainMenu_ = true; }
  long checks() const { return checks_; }

  ui::Event NextEvent() override {
    if (session_) CheckSavedFile();
    if (left_-- <= 0) throw ui::ScriptExhausted{};
    if (atMainMenu_ && pending() == 0) {
      atMainMenu_ = false;
      Alt('d').Type(std::string(1, "aist"[rng_() % 4]));
    }
    while (pending() == 0) QueueRandomInput(rng_, *this);
    return ScriptedTerminal::NextEvent();
  }

 private:
  void CheckSavedFile() {
    // Save as moves the plan to another file.
    const std::string saved = session_->saveFile.value_or(saved_);
    const std::string sessionText = PlanFileText(AsClosed(session_->plan));
    const std::string fileText = FileText(saved);
    if (fileText.empty() || (sessionText == lastSession_ && fileText == lastFile_)) return;
    lastSession_ = sessionText, lastFile_ = fileText;
    ++checks_;
    std::variant<Plan, std::string> read = LoadPlanFile(saved);
    if (const std::string* refusal = std::get_if<std::string>(&read))
      throw PropertyFailure{"the saved plan is refused: " + *refusal + "\n" + fileText};
    const std::string got = CsvRun(std::get<Plan>(read));
    const std::string wanted = CsvRun(AsClosed(session_->plan));
    if (got != wanted)
      throw PropertyFailure{"the saved plan gives " + FirstOtherLine(got, wanted) + "\nsaved:\n" +
                            fileText + "session:\n" + sessionText};
  }

  std::mt19937 rng_;
  long left_;
  std::string saved_;
  Session* session_ = nullptr;
  bool atMainMenu_ = false;
  long checks_ = 0;
  std::string lastSession_, lastFile_;
};

// Sessions one after the other until the seed's events are used up; what went wrong,
// or nothing. The number of checks made is added to checks.
std::string RunSeed(uint32_t seed, long events, long& checks) {
  TempFolder folder;
  const InTempFolder typedPaths;
  std::string saved = folder / "plan.json";
  PropertyTerminal term(seed, events, saved);
  std::optional<Plan> start;
  try {
    start = RandomStartPlan(term.rng());
  } catch (const PropertyFailure& failure) {
    return failure.what;
  }
  for (int session = 1;; ++session) {
    term.Watch(nullptr);
    ui::Kit kit(term);
    NullPrinter printer;
    Session s(kit, printer);
    s.saveFile = saved;
    try {
      // The title box changes nothing.
      StartVelmora(s, start);
      term.Watch(&s);
      while (true) {
        term.AtMainMenu();
        RunMainLoopOnce(s);
      }
    } catch (const ProgramExit&) {
      // --plan F --save F: the next session opens what this one kept; one left from the
      // title box has kept nothing.
      saved = s.saveFile.value_or(saved);
      if (FileText(saved).empty()) continue;
      std::variant<Plan, std::string> read = LoadPlanFile(saved);
      if (const std::string* refusal = std::get_if<std::string>(&read))
        return "session " + std::to_string(session) + " kept a plan that is refused: " + *refusal;
      start = std::get<Plan>(read);
    } catch (const ui::ScriptExhausted&) {
      checks += term.checks();
      return "";
    } catch (const PropertyFailure& failure) {
      return "session " + std::to_string(session) + ": " + failure.what;
    }
  }
}

TEST(SavedPlanPropertyTest, EverySavedPlanReadsBackToTheSessionsFigures) {
  const char* replay = std::getenv("VELMORA_PROPERTY_SEED");
  const uint32_t first = replay ? static_cast<uint32_t>(std::atol(replay)) : 1;
  const uint32_t last = replay ? first : kSeeds;
  long checks = 0;
  for (uint32_t seed = first; seed <= last; ++seed) {
    const std::string failure = RunSeed(seed, kEventsPerSeed, checks);
    EXPECT_TRUE(failure.empty()) << "seed " << seed
                                 << " (replay with VELMORA_PROPERTY_SEED=" << seed
                                 << "): " << failure;
  }
  // Each seed saves and checks many different plans, not just the first.
  EXPECT_GT(checks, 20L * (last - first + 1));
}

}  // namespace
}  // namespace velmora
