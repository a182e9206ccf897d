#include "print/print_report.h"

#include "print/output_step.h"
#include "results/report_lines.h"
#include "results/results_fixture.h"

namespace velmora {
namespace {

using ui::Key;

class PrintReportTest : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    RedrawMainScreen(s);
    mainScreen = kit.screen();
    // Something the main screen does not hold, to tell whether it was redrawn.
    kit.SetColor(14, 4);
    kit.LocateCursor(20, 30);
    kit.PrintText("not redrawn", false);
    marked = kit.screen();
  }
  ui::Screen mainScreen, marked;
};

TEST_F(PrintReportTest, QuestionBoxAsksForAReadyPrinter) {
  term.Press(Key::Tab).Press(Key::Enter);
  PrintReport(s);
  const ui::Screen& box = term.frames.front();
  EXPECT_EQ(box.Text(11, 5, 70),
            "    Please be sure that your printer is ready prior to continuing.    ");
  EXPECT_EQ(box.Text(17, 5, 56), "               Press TAB to select and then Press ENTER ");
  for (int row : {6, 10, 12, 16, 18}) EXPECT_EQ(box.Text(row, 5, 71), std::string(71, ' ')) << row;
  EXPECT_NE(box.Text(21).find("< Yes. Continue >"), std::string::npos);
  EXPECT_NE(box.Text(21).find("< Return to Main Menu >"), std::string::npos);
}

TEST_F(PrintReportTest, ReturnToMainMenuPrintsNothingAndLeavesTheScreenAlone) {
  term.Press(Key::Tab).Press(Key::Enter);
  PrintReport(s);
  EXPECT_TRUE(printer.lines.empty());
  EXPECT_EQ(printer.reportsEnded, 0);
  EXPECT_EQ(kit.screen(), marked);
}

TEST_F(PrintReportTest, YesOrEscPrintsTheWholeReportThenRedrawsTheMainScreen) {
  for (Key key : {Key::Enter, Key::Esc}) {
    printer.lines.clear();
    printer.reportsEnded = 0;
    term.Press(key);
    PrintReport(s);
    EXPECT_EQ(printer.lines, ReportLines(s.plan));
    EXPECT_EQ(printer.reportsEnded, 1);
    EXPECT_EQ(kit.screen(), mainScreen);
  }
}

class PrinterConditionTest : public PrintReportTest,
                             public ::testing::WithParamInterface<PrinterCondition> {};

// The message of each failure stands at row 10 from column 1, black on light grey,
// with nothing of an earlier message left around it; the report comes out whole.
TEST_P(PrinterConditionTest, FailedLineIsRetriedAfterEachKeyAndTheReportComesOutWhole) {
  const std::vector<std::string>& message = PrinterConditionLines(GetParam());
  printer.Fail(10, GetParam(), 2);
  term.Press(Key::Enter).Type("xy");
  PrintReport(s);
  EXPECT_EQ(printer.lines, ReportLines(s.plan));
  EXPECT_EQ(printer.reportsEnded, 1);
  EXPECT_EQ(kit.screen(), mainScreen);
  ASSERT_EQ(term.frames.size(), 3u);
  for (size_t f : {1u, 2u}) {
    const ui::Screen& frame = term.frames[f];
    for (size_t i = 0; i < message.size(); ++i) {
      const int row = 10 + static_cast<int>(i);
      const int length = static_cast<int>(message[i].size());
      EXPECT_EQ(frame.Text(row, 1, length), message[i]);
      EXPECT_EQ(frame.Text(row, length + 1, 80 - length),
                mainScreen.Text(row, length + 1, 80 - length));
    }
    EXPECT_EQ(ui::AttributeFore(frame.At(10, 1).attr), 0);
    EXPECT_EQ(ui::AttributeBack(frame.At(10, 1).attr), 7);
  }
  const int messageEnd = 10 + static_cast<int>(message.size());
  EXPECT_EQ(term.frames[2].Text(messageEnd, 1, 80), mainScreen.Text(messageEnd, 1, 80));
}

TEST_P(PrinterConditionTest, EscAtTheMessageGivesUpTheReport) {
  printer.Fail(10, GetParam());
  term.Press(Key::Enter).Press(Key::Esc);
  EXPECT_THROW(PrintReport(s), PrintAbandoned);
  EXPECT_EQ(printer.lines.size(), 10u);
  EXPECT_EQ(printer.reportsEnded, 0);
  EXPECT_EQ(kit.screen(), mainScreen);
}

INSTANTIATE_TEST_SUITE_P(EachCondition, PrinterConditionTest,
                         ::testing::Values(PrinterCondition::kTimeOut, PrinterCondition::kFault,
                                           PrinterCondition::kOutOfPaper,
                                           PrinterCondition::kNotAvailable),
                         [](const ::testing::TestParamInfo<PrinterCondition>& test) {
                           using enum PrinterCondition;
                           const PrinterCondition c = test.param;
                           return c == kTimeOut      ? "TimeOut"
                                  : c == kFault      ? "Fault"
                                  : c == kOutOfPaper ? "OutOfPaper"
                                                     : "NotAvailable";
                         });

TEST_F(PrintReportTest, ShorterMessageAfterALongerOneLeavesNoRemains) {
  printer.Fail(3, PrinterCondition::kTimeOut);
  printer.Fail(3, PrinterCondition::kFault);
  term.Press(Key::Enter).Type("xy");
  PrintReport(s);
  EXPECT_EQ(printer.lines, ReportLines(s.plan));
  const ui::Screen& second = term.frames[2];
  EXPECT_EQ(second.Text(10, 1, 15), "Turn printer on");
  EXPECT_EQ(second.Text(10, 16, 65), mainScreen.Text(10, 16, 65));
}

TEST_F(PrintReportTest, FailedEndOfReportIsRetriedOnce) {
  const size_t lineCount = ReportLines(s.plan).size();
  printer.Fail(static_cast<int>(lineCount), PrinterCondition::kOutOfPaper);
  term.Press(Key::Enter).Type("x");
  PrintReport(s);
  EXPECT_EQ(printer.lines.size(), lineCount);
  EXPECT_EQ(printer.reportsEnded, 1);
}

}  // namespace
}  // namespace velmora
