#include "shell/error_trap.h"

#include "shell_fixture.h"

namespace velmora {
namespace {

using ErrorTrapTest = ShellTest;

TEST_F(ErrorTrapTest, FatalErrorText) {
  kit.LocateCursor(3, 1);
  ShowFatalError(kit);
  const char* expected[] = {"An error has been detected that causes the program to stop.",
                            "",
                            "The most usual is a data entry that is out of the range of",
                            "the variable that is allowed, such as the year 19990.",
                            "",
                            "Please re-start the program and re-check",
                            "your entry values."};
  for (int i = 0; i < 7; ++i) {
    const std::string line = expected[i];
    EXPECT_EQ(term.Text(3 + i, 1, static_cast<int>(line.size())), line);
  }
}

}  // namespace
}  // namespace velmora
