#include "cli/plan_saving.h"

#include <unistd.h>

#include <filesystem>
#include <variant>

#include "cli/plan_file.h"
#include "cli/plan_file_text.h"
#include "session/main_screen.h"
#include "shell/shell_fixture.h"
#include "shell/startup.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

class PlanSavingTest : public ShellTest {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("velmora-saving-" + std::to_string(getpid()));
    fs::create_directories(folder);
    kit.InitMenus();
    SetDefaultInputs(s.plan);
    UseRuleSet(s.plan, RuleSet::k1994);
    RedrawMainScreen(s);
  }
  void TearDown() override { fs::remove_all(folder); }

  // The menu keys, then whatever comes until the keys run out.
  void Run(std::string_view keys) {
    term.Type(keys);
    try {
      while (true) RunMainLoopOnce(s);
    } catch (const ui::ScriptExhausted&) {
    }
  }

  fs::path folder;
};

TEST_F(PlanSavingTest, AnInputScreenThatReturnsKeepsThePlan) {
  const std::string path = (folder / "plan.json").string();
  s.saveFile = path;
  s.plan.inputs.colaRate = 2.5f;
  term.Type("di");  // Data Input, Interest Rates
  term.Press(ui::Key::Esc);
  Run("");
  std::variant<Plan, std::string> saved = LoadPlanFile(path);
  ASSERT_TRUE(std::holds_alternative<Plan>(saved)) << std::get<std::string>(saved);
  EXPECT_EQ(PlanFileText(std::get<Plan>(saved)), PlanFileText(s.plan));
  EXPECT_FALSE(term.Find("Plan not saved"));
}

TEST_F(PlanSavingTest, OtherMenuChoicesWriteNothing) {
  const std::string path = (folder / "plan.json").string();
  s.saveFile = path;
  Run("ig");  // an instruction page
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(PlanSavingTest, AFailedSaveIsShownOverTheMainScreen) {
  s.saveFile = (folder / "gone" / "plan.json").string();
  term.Type("di");
  term.Press(ui::Key::Esc);
  Run("");
  EXPECT_TRUE(term.Find("Plan not saved: No such file or directory"));
  EXPECT_TRUE(term.Find("Select an item by using a mouse"));
}

TEST_F(PlanSavingTest, AfterAFailedSaveTheSessionGoesOn) {
  s.saveFile = (folder / "gone" / "plan.json").string();
  term.Type("di");
  term.Press(ui::Key::Esc);
  term.Press(ui::Key::Enter);  // closes the message box
  Run("ig");
  EXPECT_FALSE(term.Find("Plan not saved"));
  EXPECT_TRUE(term.Find("GENERAL INSTRUCTIONS"));
}

TEST_F(PlanSavingTest, WithoutASaveFileNothingIsWrittenOrShown) {
  SavePlan(s);
  EXPECT_FALSE(term.Find("Plan not saved"));
  EXPECT_TRUE(fs::is_empty(folder));
}

}  // namespace
}  // namespace velmora
