// Long random sessions over the whole program on the scripted terminal, with a printer
// that fails at random, signals at random moments and bytes that are no keys. After every event the
// planning data must still be in range; every screen must give the main menu back within a bounded
// number of events, and leave it exactly as a fresh redraw draws it. A failing seed is named, to be
// replayed alone with VELMORA_SOAK_SEED=n (VELMORA_SOAK_EVENTS sets the events per seed).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "cli/plan_file.h"
#include "print/printer_error.h"
#include "print/temp_folder.h"
#include "random_events.h"
#include "random_signals.h"
#include "session/main_screen.h"
#include "shell/error_trap.h"
#include "shell/startup.h"
#include "shell_fixture.h"
#include "support/plan_invariants.h"
#include "ui/terminal/job_control.h"

namespace velmora {
namespace {

constexpr uint32_t kSeeds = 40;
#if defined(__SANITIZE_ADDRESS__)
constexpr long kEventsPerSeed = 2500;  // the sanitizers make each event far slower
#else
constexpr long kEventsPerSeed = 10000;
#endif
// Far more than any screen needs with this input, which presses Enter or Esc about one
// time in five; a screen still open after this many events has no way out.
constexpr long kMostEventsAwayFromMenu = 3000;
// One event in this many comes with a signal.
constexpr unsigned kSignalOdds = 400;

struct SoakFailure {
  std::string what;
};

// Fails one output step in five, with any of the printer's conditions.
class FaultyPrinter : public Printer {
 public:
  explicit FaultyPrinter(std::mt19937& rng) : rng_(rng) {}
  void PrintLine(std::string_view) override { MaybeFail(); }
  void EndReport() override { MaybeFail(); }

 private:
  void MaybeFail() {
    static constexpr PrinterCondition kConditions[] = {
        PrinterCondition::kTimeOut, PrinterCondition::kFault, PrinterCondition::kOutOfPaper,
        PrinterCondition::kNotAvailable};
    if (rng_() % 5 == 0) throw PrinterError{kConditions[rng_() % 4]};
  }
  std::mt19937& rng_;
};

const ui::Screen& FreshMainScreen(int16_t colorMode) {
  static std::map<int16_t, ui::Screen> drawn;
  auto [at, isNew] = drawn.try_emplace(colorMode);
  if (isNew) {
    ui::ScriptedTerminal quiet;
    ui::Kit kit(quiet);
    NullPrinter printer;
    Session s(kit, printer);
    s.colorMode = colorMode;
    kit.InitMenus();
    kit.InitWindows();
    RedrawMainScreen(s);
    at->second = kit.screen();
  }
  return at->second;
}

std::string ScreenText(const ui::Screen& screen) {
  std::string text;
  for (int row = 1; row <= ui::kScreenRows; ++row) text += screen.Text(row) + "\n";
  return text;
}

// The screen as plain text for a failure report: the dots of the main screen as ".",
// frames and other glyphs of the PC character set as "+".
std::string ScreenDump(const ui::Screen& screen) {
  std::string dump;
  for (int row = 1; row <= ui::kScreenRows; ++row) {
    std::string line = screen.Text(row);
    for (char& c : line) {
      const auto code = static_cast<unsigned char>(c);
      if (code >= 128) c = code == 250 ? '.' : '+';
    }
    dump += "|" + line + "|\n";
  }
  return dump;
}

std::string InputsDump(const PlanInputs& in) {
  std::ostringstream text;
  text << "ages " << in.currentAge << "/" << in.retirementAge << "/" << in.lifeExpectancy
       << ", spouse " << in.spouseAge << "/" << in.spouseRetirementAge << "/"
       << in.spouseLifeExpectancy << ", benefit " << in.monthlyBenefit << ", rates "
       << in.interestRate << "/" << in.inflationRate << "/" << in.colaRate;
  return text.str();
}

std::string FirstDifference(const ui::Screen& got, const ui::Screen& wanted) {
  for (int row = 1; row <= ui::kScreenRows; ++row)
    for (int col = 1; col <= ui::kScreenCols; ++col) {
      const ui::Cell a = got.At(row, col), b = wanted.At(row, col);
      if (a == b) continue;
      std::ostringstream text;
      text << "row " << row << " column " << col << " holds " << int{a.ch} << "/" << int{a.attr}
           << " instead of " << int{b.ch} << "/" << int{b.attr};
      return text.str();
    }
  return "";
}

// Sessions start from the defaults or, now and then, from a plan file, so that married
// plans with incomes and extreme figures are reached without typing them all in.
std::optional<Plan> RandomStartPlan(std::mt19937& rng) {
  static const char* const kPlans[] = {
      R"({"currentAge": 60, "retirementAge": 62, "lifeExpectancy": 99, "spouseAge": 58,
          "spouseRetirementAge": 64, "spouseLifeExpectancy": 95, "monthlyBenefit": 2500,
          "earnedIncome": {"62": 30000, "63": 20000}, "otherIncome": {"70": 12000}})",
      R"({"currentAge": 20, "retirementAge": 70, "lifeExpectancy": 99, "spouseAge": 70,
          "spouseRetirementAge": 70, "monthlyBenefit": 9999, "interestRate": 100})",
      R"({"currentAge": 65, "retirementAge": 65, "lifeExpectancy": 66, "spouseAge": 20,
          "colaRate": -30000, "inflationRate": -99.9, "interestRate": -1e30,
          "earnedIncome": {"62": 3.4e38, "66": -3.4e38}, "otherIncome": {"62": 3.4e38}})",
  };
  const size_t pick = rng() % (2 * std::size(kPlans));
  if (pick >= std::size(kPlans)) return std::nullopt;
  std::variant<Plan, std::string> read = ReadPlanText(kPlans[pick], "soak plan");
  if (const std::string* refusal = std::get_if<std::string>(&read))
    throw SoakFailure{"a start plan was refused: " + *refusal};
  return std::get<Plan>(read);
}

// Texts by which the soak knows that a screen was reached.
const std::vector<std::pair<std::string, std::string>> kLandmarks{
    {"title box", "Use Tab key to highlight selection, then press Enter."},
    {"a pull-down menu", "Soc Sec Base Pmts"},
    {"exit screen", "Press Tab to Select and then press Enter"},
    {"instruction pages", "< Press ENTER to continue. >"},
    {"age screen", "Enter your selected age data, in even years."},
    {"benefit screen", "Enter your basic Social Security Monthly Benefit income."},
    {"rates screen", "Enter your estimate for each factor, in percent per year."},
    {"income table", "Enter EARNED and OTHER Income and tax DEDUCTION data"},
    {"entry box", "Enter data and/or press ENTER"},
    {"results summary", "Your Input Data"},
    {"comparison table", "Use UP/Down keys to scroll data."},
    {"printer message", "Press any key to continue"},
    // Seen only once the program has ended.
    {"goodbye screen", "Thank you for using the Velmora"},
};

// Notices when no event has been asked for in a long time: a screen spinning without
// waiting for input. It names the seed and stops the run.
class Watchdog {
 public:
  Watchdog()
      : thread_([this](std::stop_token stop) {
          long last = -1;
          int stillFor = 0;
          while (!stop.stop_requested()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const long now = events_.load();
            stillFor = now == last ? stillFor + 1 : 0;
            last = now;
            if (stillFor < 600) continue;
            std::fprintf(stderr, "soak: seed %u asked for no event in 60 s: it hangs\n",
                         seed_.load());
            std::abort();
          }
        }) {}
  void Seed(uint32_t seed) { seed_ = seed; }
  void Tick() { ++events_; }

 private:
  std::atomic<uint32_t> seed_{0};
  std::atomic<long> events_{0};
  std::jthread thread_;
};

// The scripted terminal with random input on demand and the checks made before each
// event is handed over.
class SoakTerminal : public ui::ScriptedTerminal {
 public:
  SoakTerminal(uint32_t seed, long events, Watchdog& dog, std::set<std::string>& seen)
      : rng_(seed), left_(events), dog_(dog), seen_(seen) {}

  std::mt19937& rng() { return rng_; }
  long delivered() const { return delivered_; }

  void StartSession() {
    inputsLoaded_ = false;
    sinceMainMenu_ = 0;
  }
  void AtMainMenu(Session& s) {
    inputsLoaded_ = true;
    plan_ = &s.plan;
    CheckPlan(true);
    const std::string moved = FirstDifference(s.kit.screen(), FreshMainScreen(s.colorMode));
    if (!moved.empty())
      throw SoakFailure{"back on the main menu, the screen is not the main screen: " + moved};
    for (int16_t handle = 1; handle <= 12; ++handle)
      if (s.kit.IsWindowOpen(handle))
        throw SoakFailure{"window " + std::to_string(handle) + " left open on the main menu"};
    sinceMainMenu_ = 0;
  }

  ui::Event NextEvent() override {
    if (inputsLoaded_) CheckPlan(false);
    // The first event of a turn is read with the main menu just shown.
    if (sinceMainMenu_ == 0 && inputsLoaded_ && cursor().visible)
      throw SoakFailure{"the text cursor shows on the main menu"};
    NoteLandmarks();
    if (++sinceMainMenu_ > kMostEventsAwayFromMenu)
      throw SoakFailure{"no way back to the main menu in " +
                        std::to_string(kMostEventsAwayFromMenu) + " events"};
    if (left_-- <= 0) throw ui::ScriptExhausted{};
    ++delivered_;
    dog_.Tick();
    if (rng_() % kSignalOdds == 0) {
      const std::string problem = SendRandomSignal(rng_, stopsSent_);
      if (!problem.empty()) throw SoakFailure{problem};
    }
    while (pending() == 0) QueueRandomInput(rng_, *this);  // bytes may give no event
    const ui::Event event = ScriptedTerminal::NextEvent();
    if (stops() != stopsSent_ || continues() != stopsSent_)
      throw SoakFailure{"the terminal did not follow Ctrl+Z and SIGCONT"};
    return event;
  }

 private:
  void CheckPlan(bool atMainMenu) const {
    const std::vector<std::string> broken = BrokenPlanPromises(*plan_, atMainMenu);
    if (!broken.empty()) throw SoakFailure{broken.front()};
  }
  void NoteLandmarks() {
    if (seen_.size() >= kLandmarks.size()) return;
    const std::string text = ScreenText(shown());
    for (const auto& [name, landmark] : kLandmarks)
      if (text.find(landmark) != std::string::npos) seen_.insert(name);
  }

  std::mt19937 rng_;
  long left_;
  long delivered_ = 0;
  long sinceMainMenu_ = 0;
  int stopsSent_ = 0;
  bool inputsLoaded_ = false;
  const Plan* plan_ = nullptr;
  Watchdog& dog_;
  std::set<std::string>& seen_;
};

// Runs sessions one after the other (the exit screen's "Exit to DOS" ends one) until the
// seed's events are used up; returns what went wrong, or nothing.
std::string SoakSeed(uint32_t seed, long events, Watchdog& dog, std::set<std::string>& seen) {
  SoakTerminal term(seed, events, dog, seen);
  for (int session = 1;; ++session) {
    ui::Kit kit(term);
    FaultyPrinter printer(term.rng());
    Session s(kit, printer);
    term.StartSession();
    auto failure = [&](const std::string& what) {
      return what + " (session " + std::to_string(session) + ", event " +
             std::to_string(term.delivered()) + "; " + InputsDump(s.plan.inputs) + ")\n" +
             ScreenDump(kit.screen());
    };
    try {
      StartVelmora(s, RandomStartPlan(term.rng()));
      while (true) {
        term.AtMainMenu(s);
        RunMainLoopOnce(s);
      }
    } catch (const ProgramExit&) {
      if (ScreenText(kit.screen()).find(kLandmarks.back().second) == std::string::npos)
        return failure("the program ended without its goodbye screen");
      seen.insert(kLandmarks.back().first);
    } catch (const ui::ScriptExhausted&) {
      return "";
    } catch (const SoakFailure& fault) {
      return failure(fault.what);
    } catch (const std::exception& error) {
      return failure(std::string("an exception escaped: ") + error.what());
    } catch (...) {
      return failure("an exception of unknown type escaped");
    }
  }
}

long EnvironmentNumber(const char* name, long otherwise) {
  const char* text = std::getenv(name);
  return text ? std::atol(text) : otherwise;
}

TEST(SoakTest, RandomSessionsKeepThePlanInRangeAndGiveTheMainMenuBack) {
  const long replay = EnvironmentNumber("VELMORA_SOAK_SEED", 0);
  const long events = EnvironmentNumber("VELMORA_SOAK_EVENTS", kEventsPerSeed);
  std::vector<uint32_t> seeds;
  if (replay > 0) {
    seeds.push_back(static_cast<uint32_t>(replay));
  } else {
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) seeds.push_back(seed);
  }
  const InTempFolder typedPaths;
  Watchdog dog;
  std::set<std::string> seen;
  ui::InstallJobControl();  // so that Ctrl+Z only leaves a note, as in the program
  for (uint32_t seed : seeds) {
    // Printed first, so that a crash still tells which seed to replay.
    std::printf("soak seed %u\n", seed);
    std::fflush(stdout);
    dog.Seed(seed);
    const std::string failure = SoakSeed(seed, events, dog, seen);
    EXPECT_TRUE(failure.empty()) << "seed " << seed << " (replay with VELMORA_SOAK_SEED=" << seed
                                 << "): " << failure;
  }
  ui::RemoveJobControl();
  if (replay > 0) return;
  for (const auto& [name, landmark] : kLandmarks)
    EXPECT_TRUE(seen.count(name)) << "the soak never reached the " << name;
}

}  // namespace
}  // namespace velmora
