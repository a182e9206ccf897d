#include "shell/main_screen.h"
#include "shell/startup.h"
#include "shell_fixture.h"

namespace velmora {
namespace {

class DispatchTest : public ShellTest {
 protected:
  void SetUp() override {
    kit.InitMenus();
    SetDefaultInputs(s.plan);
    SetTaxYearConstants(s.plan);
    RedrawMainScreen(s);
  }
};

TEST_F(DispatchTest, InstructionAndHelpItemsOpenTheirPages) {
  const std::pair<const char*, const char*> pages[] = {
      {"ig", "GENERAL INSTRUCTIONS"},
      {"ia", "Age Data Input Requirements"},
      {"is", "SOCIAL SECURITY MONTHLY BENEFITS"},
      {"ii", "INTEREST"},
      {"ie", "INFO - EARNED INCOME"},
      {"it", "TAXES YOU PAY ON SOCIAL SECURITY INCOME"},
      {"il", "INFO - LOGIC / EQUATIONS"},
      {"hh", "HELP!"},
  };
  for (const auto& [keys, title] : pages) {
    term.Type(keys);
    try {
      RunMainLoopOnce(s);
    } catch (const ui::ScriptExhausted&) {
    }
    EXPECT_TRUE(term.Find(title)) << keys;
    EXPECT_TRUE(term.Find("< Press ENTER to continue. >")) << keys;
    kit.CloseWindow(0);
    RedrawMainScreen(s);
  }
}

}  // namespace
}  // namespace velmora
