// The Files menu of current law on a scripted terminal: each item with the file it reads or
// writes, the refusals that keep the plan, and the exit box that starts on staying.
#include <gtest/gtest.h>

#include <string>

#include "cli/headless.h"
#include "cli/plan_file.h"
#include "cli/plan_file_text.h"
#include "print/printer_error.h"
#include "print/temp_folder.h"
#include "results/report_title.h"
#include "session/main_screen.h"
#include "shell/error_trap.h"
#include "shell/startup.h"
#include "shell_fixture.h"

namespace velmora {
namespace {

using ui::Key;

const std::string kTypedRecord = std::string(VELMORA_CLI_TEST_DATA_DIR) + "/sample-record.csv";

class FileMenuTest : public ShellTest {
 protected:
  void SetUp() override {
    kit.InitMenus();
    s.plan = StartUpPlan();
    UseRuleSet(s.plan, RuleSet::k2026);
    s.plan.inputs.currentAge = 62;
    RedrawMainScreen(s);
  }
  // One turn of the main loop with the keys queued; it stops where the keys run out.
  void Run() {
    try {
      RunMainLoopOnce(s);
    } catch (const ui::ScriptExhausted&) {
    }
  }
  // Chooses a Files item by its hot key and types the path into its box; the keys of what
  // follows must be queued first, as one turn of the loop uses them all.
  void Choose(char item, const std::string& path) {
    term.Type(std::string("f") + item).Type(path).Press(Key::Enter);
    Run();
  }
  // The words of the message box, its rows joined.
  std::string Notice() const {
    std::string text;
    for (int row = 8; row <= 15; ++row) {
      std::string line = term.Text(row, 7, 66);
      line.erase(line.find_last_not_of(' ') + 1);
      if (!line.empty()) text += (text.empty() ? "" : " ") + line;
    }
    return text;
  }
  void Close() {
    kit.CloseWindow(0);
    RedrawMainScreen(s);
  }
  std::string PlanText() const { return PlanFileText(s.plan); }
  TempFolder folder;
};

TEST_F(FileMenuTest, FilesOfCurrentLawHoldTheFileActionsAndEndWithExit) {
  term.Type("f");
  Run();
  const char* const items[] = {"Open plan", "Save as", "Load statement", "Print to file", "eXit"};
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(term.Shows(3 + i, 4, items[i])) << items[i];
  Close();
  // 1994 keeps eXit alone, also once a plan of 1994 has been opened under current law.
  const std::string plan = folder / "old.json";
  WriteFile(plan, R"({"rules": "1994", "currentAge": 60})");
  Choose('o', plan);
  Close();
  EXPECT_EQ(s.plan.inputs.rules, RuleSet::k1994);
  term.Type("f");
  Run();
  EXPECT_TRUE(term.Shows(3, 4, "eXit"));
  EXPECT_FALSE(term.Find("Open plan"));
  EXPECT_EQ(kit.MenuItemState(1, 2), ui::kItemAbsent);
}

TEST_F(FileMenuTest, OpenPlanTakesTheFilesPlanAndKeepsItThere) {
  const std::string plan = folder / "plan.json";
  WriteFile(plan, R"({"rules": "2027", "currentAge": 63, "lifeExpectancy": 80})");
  Choose('o', plan);
  EXPECT_TRUE(term.Find("Opened " + plan + "."));
  EXPECT_TRUE(term.Find("The changes you make are saved in it."));
  EXPECT_EQ(s.plan.inputs.rules, RuleSet::k2027);
  EXPECT_EQ(s.plan.inputs.lifeExpectancy, 80);
  EXPECT_EQ(s.saveFile, plan);
  EXPECT_EQ(s.planFile, plan);
  Close();
  EXPECT_TRUE(term.Shows(25, 4, "Rules of 2027"));
}

// A plan that cannot be opened is reported, and the session's plan and files stay.
TEST_F(FileMenuTest, OpenPlanThatIsRefusedKeepsThePlan) {
  const std::string broken = folder / "broken.json";
  WriteFile(broken, R"({"currentAge": 200})");
  const struct {
    std::string path;
    const char* said;
  } cases[] = {
      {folder / "missing.json", "Plan not opened: "},
      {broken, "Plan not opened: "},
      {"-", "Standard input cannot be read while the screens run"},
      {"/dev/null", "/dev/null is not a plain file; the screens read plain files only."},
      {folder.path().string(), " is not a plain file"},
  };
  s.saveFile = folder / "kept.json";
  const std::string before = PlanText();
  for (const auto& c : cases) {
    Choose('o', c.path);
    EXPECT_TRUE(term.Find(c.said)) << c.path;
    EXPECT_EQ(PlanText(), before) << c.path;
    EXPECT_EQ(s.saveFile, folder / "kept.json");
    Close();
  }
  // Esc, or Enter on an empty box, goes back without a word.
  term.Type("fo").Press(Key::Esc).Type("fo").Press(Key::Enter);
  Run();
  Run();
  EXPECT_EQ(PlanText(), before);
  EXPECT_TRUE(term.Find("Select an item by using a mouse"));
}

TEST_F(FileMenuTest, SaveAsWritesThePlanAndMakesItTheSaveFile) {
  const std::string path = folder / "plan.json";
  Choose('s', path);
  EXPECT_TRUE(term.Find("Saved to " + path));
  EXPECT_EQ(FileText(path), PlanText());
  EXPECT_EQ(s.saveFile, path);
  Close();
  // The box offers the save file; a later entry is kept there.
  term.Type("fs");
  Run();
  EXPECT_TRUE(term.Find(path));
  Close();
  std::variant<Plan, std::string> read = LoadPlanFile(path);
  ASSERT_TRUE(std::holds_alternative<Plan>(read));
  EXPECT_EQ(PlanFileText(std::get<Plan>(read)), PlanText());
}

// An earnings record is never written over; another file only when the user says so.
// An earnings record is never written over; another file only when the user says so.
TEST_F(FileMenuTest, SaveAsRefusesARecordAndAsksBeforeReplacingAFile) {
  const std::string record = folder / "record.csv";
  WriteFile(record, "2020,1000\n");
  s.recordFiles.push_back({"--earnings", record});
  Choose('s', record);
  EXPECT_EQ(Notice(), "Plan not saved: Save as and --earnings name the same file, " + record +
                          "; an output must not be written into an input");
  EXPECT_EQ(FileText(record), "2020,1000\n");
  EXPECT_FALSE(s.saveFile);
  Close();

  const std::string other = folder / "other.json";
  WriteFile(other, "mine");
  Choose('s', other);
  EXPECT_EQ(Notice(), other + " is there already. Replace it?");
  Close();
  // "Keep it" is the button the box starts on.
  term.Type("fs").Type(other).Press(Key::Enter).Press(Key::Enter);
  Run();
  EXPECT_EQ(FileText(other), "mine");
  EXPECT_FALSE(s.saveFile);
  term.Type("fs").Type(other).Press(Key::Enter).Press(Key::Tab).Press(Key::Enter);
  Run();
  EXPECT_EQ(Notice(), "Saved to " + other);
  EXPECT_EQ(FileText(other), PlanText());
}

// The typed sample record (born 1964, $50,000 a year from 1986 to 2025) gives $3,437 a
// month at 62 under 2026, as --earnings works it out.
TEST_F(FileMenuTest, LoadStatementWorksOutTheBenefitFromTheRecord) {
  Choose('l', kTypedRecord);
  EXPECT_TRUE(term.Find("Loaded " + kTypedRecord + "."));
  EXPECT_TRUE(term.Find("The monthly benefit at full retirement age is now $3437 a month."));
  EXPECT_EQ(s.plan.inputs.monthlyBenefit, 3437);
  ASSERT_EQ(s.recordFiles.size(), 1u);
  EXPECT_EQ(s.recordFiles[0].path, kTypedRecord);
  Close();

  const std::string notRecord = folder / "not-a-record";
  WriteFile(notRecord, R"({"rules": "2026"})");
  const std::string before = PlanText();
  Choose('l', notRecord);
  EXPECT_TRUE(term.Find("Statement not loaded: " + notRecord));
  EXPECT_TRUE(term.Find("Your plan stays as it was."));
  EXPECT_EQ(PlanText(), before);
}

// The benefit of a run's record is worked out again as the plan changes; a plan opened
// keeps its own benefit, and a statement loaded is the record worked out from then on.
TEST_F(FileMenuTest, TheRecordWorkedOutAgainIsThatOfThePlanInUse) {
  int redone = 0;
  const auto oldRecord = [&redone](Plan& worked) {
    ++redone;
    worked.inputs.monthlyBenefit = 1;
  };
  s.redoRecordBenefits = oldRecord;
  const std::string opened = folder / "plan.json";
  WriteFile(opened, R"({"rules": "2026", "currentAge": 63, "monthlyBenefit": 2000})");
  Choose('o', opened);
  Close();
  RedoRecordBenefits(s);
  EXPECT_EQ(redone, 0);
  EXPECT_EQ(s.plan.inputs.monthlyBenefit, 2000);

  s.redoRecordBenefits = oldRecord;
  Choose('l', kTypedRecord);
  Close();
  const int16_t loaded = s.plan.inputs.monthlyBenefit;
  EXPECT_GT(loaded, 1);
  RedoRecordBenefits(s);
  EXPECT_EQ(redone, 0);
  EXPECT_EQ(s.plan.inputs.monthlyBenefit, loaded);
}

TEST_F(FileMenuTest, PrintToFileWritesTheReportAndSaysWhere) {
  const std::string path = folder / "report.txt";
  Choose('p', path);
  EXPECT_EQ(Notice(), "Printed to " + path);
  EXPECT_EQ(FileText(path), ReportText(s.plan, TitleOfRun(std::nullopt)));
  Close();
  // Never into a file the plan was read from.
  const std::string plan = folder / "plan.json";
  WriteFile(plan, "{}");
  s.planInput = NamedFile{"--plan", plan};
  Choose('p', plan);
  EXPECT_EQ(Notice(), "Report not printed: Print to file and --plan name the same file, " + plan +
                          "; an output must not be written into an input");
  EXPECT_EQ(FileText(plan), "{}");
}

// Results / Print names where the report went.
TEST_F(FileMenuTest, AFinishedPrintSaysWhereItWent) {
  term.Type("rp").Press(Key::Enter);
  Run();
  EXPECT_FALSE(printer.lines.empty());
  EXPECT_EQ(Notice(), "Printed to the printer");
}

class MissingPrinter : public Printer {
 public:
  void PrintLine(std::string_view) override { throw PrinterError{PrinterCondition::kNotAvailable}; }
  void EndReport() override {}
};

// With no printer, F at the message prints the report to a file instead.
TEST_F(FileMenuTest, NoPrinterOffersAFile) {
  MissingPrinter missing;
  Session other(kit, missing);
  other.plan = s.plan;
  const std::string path = folder / "report.txt";
  term.Type("rp").Press(Key::Enter).Type("F").Type(path).Press(Key::Enter);
  try {
    RunMainLoopOnce(other);
  } catch (const ui::ScriptExhausted&) {
  }
  EXPECT_EQ(Notice(), "Printed to " + path);
  EXPECT_EQ(FileText(path), ReportText(other.plan, TitleOfRun(std::nullopt)));
}

// Under current law the exit box starts on "Return to Main Menu" and tells whether the plan
// is kept; Enter, Enter, Enter from the main menu leaves nothing.
TEST_F(FileMenuTest, ExitBoxStartsOnStayingAndSaysWhetherThePlanIsSaved) {
  term.Press(Key::Enter, 3);
  EXPECT_NO_THROW(Run());
  EXPECT_TRUE(term.Find("Select an item by using a mouse"));
  term.Type("fx");
  Run();
  EXPECT_TRUE(term.Find("Your plan is not saved."));
  int row = 0, col = 0;
  ASSERT_TRUE(term.Find("< Return to Main Menu >", &row, &col));
  EXPECT_EQ(term.Attr(row, col), 0x07);  // the button the box starts on
  Close();
  term.Type("fx").Press(Key::Enter);
  EXPECT_NO_THROW(Run());
  EXPECT_TRUE(term.Find("Select an item by using a mouse"));

  s.saveFile = folder / "plan.json";
  term.Type("fx");
  Run();
  EXPECT_TRUE(term.Find("Your plan is saved in " + folder / "plan.json" + "."));
  Close();
  term.Type("fx").Press(Key::Tab).Press(Key::Enter);
  EXPECT_THROW(RunMainLoopOnce(s), ProgramExit);
}

}  // namespace
}  // namespace velmora
