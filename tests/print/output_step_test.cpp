#include "print/output_step.h"

#include "session/main_screen.h"
#include "shell/shell_fixture.h"

namespace velmora {
namespace {

using ui::Key;

class OutputStepTest : public ShellTest {
 protected:
  void SetUp() override {
    SetDefaultInputs(s.plan);
    UseRuleSet(s.plan, RuleSet::k1994);
    RedrawMainScreen(s);
    kit.SetColor(0, 7);
    kit.LocateCursor(10, 1);
  }
  // A step that fails `failures` times with the condition, then writes its line.
  std::function<void()> FlakyStep(PrinterCondition condition, int failures, int* attempts) {
    return [this, condition, failures, attempts] {
      if ((*attempts)++ < failures) throw PrinterError{condition};
      printer.PrintLine("the line");
    };
  }
};

TEST_F(OutputStepTest, EachPrinterConditionShowsItsLinesAndRetriesTheSameStep) {
  struct Case {
    PrinterCondition condition;
    std::vector<std::string> lines;
  } cases[] = {
      {PrinterCondition::kTimeOut, {"Check your printer", "Press any key to continue"}},
      {PrinterCondition::kFault, {"Turn printer on", "Press any key to continue"}},
      {PrinterCondition::kOutOfPaper, {"Check printer paper", "Press any key to continue"}},
      {PrinterCondition::kNotAvailable,
       {"Printer not available.", "", "Press any key to continue"}},
  };
  for (const Case& c : cases) {
    printer.lines.clear();
    RedrawMainScreen(s);
    kit.SetColor(0, 7);
    kit.LocateCursor(10, 1);
    int attempts = 0;
    term.Type("x");
    RunOutputStep(s, FlakyStep(c.condition, 1, &attempts));
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(printer.lines, std::vector<std::string>{"the line"});
    // The message stood at the text cursor while the trap waited for the key.
    for (size_t i = 0; i < c.lines.size(); ++i) {
      const std::string shown =
          term.Text(10 + static_cast<int>(i), 1, static_cast<int>(c.lines[i].size()));
      EXPECT_EQ(shown, c.lines[i]);
    }
    EXPECT_EQ(term.Fore(10, 1), 0);
    EXPECT_EQ(term.Back(10, 1), 7);
  }
}

TEST_F(OutputStepTest, NotAvailableRedrawsTheMainScreenAfterTheKey) {
  const ui::Screen main = kit.screen();
  int attempts = 0;
  term.Type("x");
  RunOutputStep(s, FlakyStep(PrinterCondition::kNotAvailable, 1, &attempts));
  EXPECT_EQ(kit.screen(), main);
}

TEST_F(OutputStepTest, APersistingConditionIsReportedOnEveryRetry) {
  int attempts = 0;
  term.Type("abc");
  RunOutputStep(s, FlakyStep(PrinterCondition::kFault, 3, &attempts));
  EXPECT_EQ(attempts, 4);
  EXPECT_EQ(printer.lines.size(), 1u);
  EXPECT_EQ(term.pending(), 0u);
}

TEST_F(OutputStepTest, MouseClicksDoNotAnswerTheMessage) {
  int attempts = 0;
  term.Click(5, 5).Click(1, 3).Type("x");
  RunOutputStep(s, FlakyStep(PrinterCondition::kOutOfPaper, 1, &attempts));
  EXPECT_EQ(attempts, 2);
}

TEST_F(OutputStepTest, EscAtTheMessageAbandonsAndBringsTheMainScreenBack) {
  const ui::Screen main = kit.screen();
  int attempts = 0;
  term.Press(Key::Esc);
  EXPECT_THROW(RunOutputStep(s, FlakyStep(PrinterCondition::kFault, 5, &attempts)), PrintAbandoned);
  EXPECT_EQ(attempts, 1);
  EXPECT_TRUE(printer.lines.empty());
  EXPECT_EQ(kit.screen(), main);
}

// The step itself gives up when Esc comes while it waits on the printer; the trap
// brings the main screen back over whatever the step had written.
TEST_F(OutputStepTest, EscWhileTheStepWaitsAbandonsAndBringsTheMainScreenBack) {
  const ui::Screen main = kit.screen();
  printer.SetPatience({std::chrono::seconds(60), [this] { return kit.EscPressed(); }});
  term.Type("xy").Press(Key::Esc);
  int waits = 0;
  auto waitingStep = [&] {
    kit.PrintText("waiting", true);
    while (!printer.patience().givenUp()) ++waits;
    throw PrintAbandoned{};
  };
  EXPECT_THROW(RunOutputStep(s, waitingStep), PrintAbandoned);
  EXPECT_EQ(waits, 0);  // the keys before Esc were dropped in the first look
  EXPECT_EQ(term.pending(), 0u);
  EXPECT_EQ(kit.screen(), main);
  EXPECT_FALSE(kit.EscPressed());  // nothing waiting: no Esc
}

// Under current law the message's last line names the ways out, a file too when there is no
// printer; the step is retried on any key and given up on Esc, as under 1994.
TEST_F(OutputStepTest, CurrentLawNamesTheWaysOut) {
  const std::pair<PrinterCondition, const char*> cases[] = {
      {PrinterCondition::kTimeOut, "Press any key to try again, Esc to give up"},
      {PrinterCondition::kNotAvailable,
       "Press any key to try again, F to print to a file, Esc to give up"},
  };
  for (RuleSet rules : {RuleSet::k2026, RuleSet::k2027}) {
    UseRuleSet(s.plan, rules);
    for (const auto& [condition, lastLine] : cases) {
      const std::vector<std::string> lines = PrinterMessageLines(condition, rules);
      EXPECT_EQ(lines.back(), lastLine);
      EXPECT_EQ(lines.size(), PrinterConditionLines(condition).size());
      EXPECT_EQ(lines.front(), PrinterConditionLines(condition).front());
      RedrawMainScreen(s);
      kit.LocateCursor(10, 1);
      int attempts = 0;
      term.Type("x");
      RunOutputStep(s, FlakyStep(condition, 1, &attempts));
      EXPECT_EQ(attempts, 2);
      attempts = 0;
      term.Press(Key::Esc);
      EXPECT_THROW(RunOutputStep(s, FlakyStep(condition, 1, &attempts)), PrintAbandoned);
    }
  }
  EXPECT_EQ(PrinterMessageLines(PrinterCondition::kFault, RuleSet::k1994),
            PrinterConditionLines(PrinterCondition::kFault));
}

// F gives the report up for a file only where the message offers one: a missing printer
// under current law. Elsewhere it is any key, and the step is tried again.
TEST_F(OutputStepTest, FChoosesAFileOnlyWhereTheMessageOffersOne) {
  const struct {
    RuleSet rules;
    PrinterCondition condition;
    bool toFile;
  } cases[] = {
      {RuleSet::k2027, PrinterCondition::kNotAvailable, true},
      {RuleSet::k2027, PrinterCondition::kOutOfPaper, false},
      {RuleSet::k1994, PrinterCondition::kNotAvailable, false},
  };
  for (const auto& c : cases) {
    UseRuleSet(s.plan, c.rules);
    RedrawMainScreen(s);
    const ui::Screen main = kit.screen();
    kit.LocateCursor(10, 1);
    int attempts = 0;
    term.Type("F");
    if (c.toFile) {
      EXPECT_THROW(RunOutputStep(s, FlakyStep(c.condition, 1, &attempts)), PrintToFileChosen);
      EXPECT_EQ(attempts, 1);
      EXPECT_EQ(kit.screen(), main);  // the message is gone
    } else {
      RunOutputStep(s, FlakyStep(c.condition, 1, &attempts));
      EXPECT_EQ(attempts, 2);
    }
  }
}

}  // namespace
}  // namespace velmora
