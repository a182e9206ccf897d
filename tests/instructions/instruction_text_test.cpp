// The texts of the instruction pages: that every screen fits its box, and that the fixed
// lines stand exactly as the user is meant to read them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "instructions/instruction_pages.h"
#include "instructions/page_list.h"
#include "ui/text_layout.h"

namespace velmora {
namespace {

struct ScreenRef {
  std::string name;
  const InstructionScreen* screen;
};

void PrintTo(const ScreenRef& ref, std::ostream* os) {
  *os << ref.name;
}

std::vector<ScreenRef> AllScreens() {
  std::vector<ScreenRef> all;
  for (const NamedPage& p : AllPages()) {
    for (size_t i = 0; i < p.page->screens.size(); ++i) {
      all.push_back({std::string(p.name) + "_" + std::to_string(i + 1), &p.page->screens[i]});
    }
  }
  return all;
}

std::vector<std::string> Lines(const InstructionScreen& s) {
  return ui::SplitLines(s.text);
}

class ScreenFitTest : public ::testing::TestWithParam<ScreenRef> {};

// The box's last two rows hold the separator and the button; the kit drops whatever
// does not fit above them, so every line of prose has to. Lines laid out by hand (mode 2)
// would be cut mid-word if one were wider than the box.
TEST_P(ScreenFitTest, TextFitsAboveTheButton) {
  const InstructionScreen& s = *GetParam().screen;
  const int width = s.col2 - s.col1 + 1;
  size_t rows = 0;
  for (const std::string& line : Lines(s)) {
    rows += ui::LayoutText(s.mode, line, width).size();
    if (s.mode == 2) {
      EXPECT_LE(line.size(), static_cast<size_t>(width)) << line;
    }
  }
  EXPECT_LE(rows, static_cast<size_t>(s.row2 - s.row1 - 1));
}

TEST_P(ScreenFitTest, BoxLiesWhereAWindowCanOpen) {
  const InstructionScreen& s = *GetParam().screen;
  EXPECT_GE(s.row1, 3);
  EXPECT_LE(s.row2, 24);
  EXPECT_GE(s.col1, 2);
  EXPECT_LE(s.col2, 79);
  EXPECT_LT(s.row1 + 1, s.row2);
}

INSTANTIATE_TEST_SUITE_P(AllScreens, ScreenFitTest, ::testing::ValuesIn(AllScreens()),
                         [](const auto& test) { return test.param.name; });

TEST(InstructionPages, ScreenCountsPerPage) {
  size_t total = 0;
  for (const NamedPage& p : AllPages()) {
    EXPECT_EQ(p.page->screens.size(), p.screens) << p.name;
    if (p.rules == RuleSet::k1994) total += p.page->screens.size();
  }
  EXPECT_EQ(total, 25u);
}

// A page under 2026 opens the same boxes, in the same modes, as under 1994: the list
// holds the 1994 pages first and the 2026 ones after them in the same order.
TEST(InstructionPages, RulesOf2026KeepEveryBox) {
  const std::vector<NamedPage>& pages = AllPages();
  const size_t half = pages.size() / 2;
  ASSERT_EQ(pages.size(), 2 * half);
  for (size_t i = 0; i < half; ++i) {
    const NamedPage& of1994 = pages[i];
    const NamedPage& of2026 = pages[i + half];
    ASSERT_EQ(of1994.rules, RuleSet::k1994);
    ASSERT_EQ(of2026.rules, RuleSet::k2026);
    EXPECT_EQ(of1994.show, of2026.show) << of2026.name;
    EXPECT_EQ(of1994.page->showsMouseAtEnd, of2026.page->showsMouseAtEnd) << of2026.name;
    ASSERT_EQ(of1994.page->screens.size(), of2026.page->screens.size()) << of2026.name;
    for (size_t k = 0; k < of1994.page->screens.size(); ++k) {
      const InstructionScreen& a = of1994.page->screens[k];
      const InstructionScreen& b = of2026.page->screens[k];
      EXPECT_EQ(std::vector<int>({a.row1, a.col1, a.row2, a.col2, a.mode}),
                std::vector<int>({b.row1, b.col1, b.row2, b.col2, b.mode}))
          << of2026.name << " screen " << k + 1;
    }
  }
}

// Every page that states a rule of 1994 has a version of its own under 2026; only the
// pages that state none are shared.
TEST(InstructionPages, PagesThatStateRulesHaveA2026Version) {
  const std::vector<const InstructionPage*> shared = {&kInterestInstructions, &kOnlineHelp};
  const std::vector<NamedPage>& pages = AllPages();
  const size_t half = pages.size() / 2;
  for (size_t i = 0; i < half; ++i) {
    const bool isShared = std::find(shared.begin(), shared.end(), pages[i].page) != shared.end();
    EXPECT_EQ(pages[i].page == pages[i + half].page, isShared) << pages[i + half].name;
  }
}

TEST(InstructionPages, OnlyTheOnlineHelpKeepsTheMouseHidden) {
  for (const NamedPage& p : AllPages()) {
    EXPECT_EQ(p.page->showsMouseAtEnd, p.page != &kOnlineHelp) << p.name;
  }
}

TEST(InstructionPages, ButtonLabel) {
  EXPECT_EQ(kContinueLabel, "Press ENTER to continue.");
}

std::string Blanks(int n) {
  return std::string(static_cast<size_t>(n), ' ');
}

struct OpeningCase {
  const InstructionPage* page;
  size_t screen;  // 1-based
  std::vector<std::string> firstLines;
};

// Titles with the blanks that shift them toward the middle of the box, and the empty
// lines that some screens start with.
TEST(InstructionPages, TitlesAndOpeningLines) {
  const std::vector<OpeningCase> cases = {
      {&kGeneralInstructions, 1, {Blanks(23) + "GENERAL INSTRUCTIONS", " "}},
      {&kGeneralInstructions,
       4,
       {"TIP #1    DONT QUIT WORK JUST TO START YOUR SOCIAL SECURITY", " "}},
      {&kGeneralInstructions,
       5,
       {"TIP #2   YOU MAY NOT WIN BY TAKING DELAYED RETIREMENT BENEFITS", " "}},
      {&kGeneralInstructions, 6, {Blanks(22) + "GENERAL PROCEEDURE", " "}},
      {&kGeneralInstructions, 7, {Blanks(27) + "TO EXIT", " "}},
      {&kAgeDataInstructions, 1, {Blanks(22) + "Age Data Input Requirements", " "}},
      {&kBenefitBaseInstructions, 1, {Blanks(14) + "SOCIAL SECURITY MONTHLY BENEFITS", " "}},
      {&kBenefitBaseInstructions, 2, {" "}},
      {&kBenefitBaseInstructions, 3, {" "}},
      {&kInterestInstructions, 1, {Blanks(27) + "INTEREST", " "}},
      {&kInterestInstructions, 2, {" "}},
      {&kInterestInstructions, 3, {" "}},
      {&kInterestInstructions, 4, {Blanks(16) + "The Components of Interest", " "}},
      {&kInterestInstructions, 5, {" ", "RISK", " "}},
      {&kInterestInstructions, 6, {" ", "INFLATION", " "}},
      {&kInterestInstructions, 7, {" ", "MONEY SUPPLY / DEMAND", " "}},
      {&kInterestInstructions, 8, {" ", "MONEY SUPPLY / DEMAND  (continued)", " "}},
      {&kEarnedIncomeInstructions, 1, {Blanks(13) + "INFO - EARNED INCOME", " "}},
      {&kTaxInstructions, 1, {Blanks(15) + "TAXES YOU PAY ON SOCIAL SECURITY INCOME", " "}},
      {&kLogicEquations, 1, {Blanks(22) + "INFO - LOGIC / EQUATIONS"}},
      {&kLogicEquations, 2, {" "}},
      {&kOnlineHelp, 1, {Blanks(23) + "HELP! ", " "}},
      {&kGeneralInstructions2026, 1, {Blanks(23) + "GENERAL INSTRUCTIONS", " "}},
      {&kGeneralInstructions2026,
       5,
       {"TIP #2   YOU MAY NOT WIN BY TAKING DELAYED RETIREMENT BENEFITS", " "}},
      {&kAgeDataInstructions2026, 1, {Blanks(22) + "Age Data Input Requirements", " "}},
      {&kBenefitBaseInstructions2026, 1, {Blanks(14) + "SOCIAL SECURITY MONTHLY BENEFITS", " "}},
      {&kBenefitBaseInstructions2026, 2, {" "}},
      {&kBenefitBaseInstructions2026, 3, {" "}},
      {&kEarnedIncomeInstructions2026, 1, {Blanks(13) + "INFO - EARNED INCOME", " "}},
      {&kTaxInstructions2026, 1, {Blanks(15) + "TAXES YOU PAY ON SOCIAL SECURITY INCOME", " "}},
      {&kLogicEquations2026, 1, {Blanks(22) + "INFO - LOGIC / EQUATIONS"}},
  };
  for (const OpeningCase& c : cases) {
    const std::vector<std::string> lines = Lines(c.page->screens[c.screen - 1]);
    ASSERT_GE(lines.size(), c.firstLines.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + c.firstLines.size()),
              c.firstLines)
        << "screen " << c.screen;
    // The line after the opening ones carries text.
    EXPECT_NE(lines.size() > c.firstLines.size() ? lines[c.firstLines.size()] : "", " ");
  }
}

TEST(InstructionPages, LiabilityHeadingStandsAfterTheWayOut) {
  const std::vector<std::string> lines = Lines(kGeneralInstructions.screens[6]);
  const auto liability = std::find(lines.begin(), lines.end(), Blanks(27) + "Liability");
  ASSERT_NE(liability, lines.end());
  EXPECT_GT(liability - lines.begin(), 2);
  EXPECT_THAT(kGeneralInstructions.screens[6].text, ::testing::HasSubstr("\"Files\""));
  EXPECT_THAT(kGeneralInstructions.screens[6].text, ::testing::HasSubstr("\"eXit\""));
}

// The title is followed by one line of introduction; then each paragraph is followed by
// an empty line, and the three rows of the table stand together. The 2026 equations put
// the provisional income in place of the 1994 taxable base and the senior deduction in
// place of the exemptions.
TEST(InstructionPages, EquationLinesStandExactly) {
  const struct {
    const InstructionPage* page;
    std::vector<std::string> formulas;
  } cases[] = {
      {&kLogicEquations,
       {
           "SocSec Income = SocSec Income - Reduction for Early + Extra for Delayed - Reduction "
           "for earnings limit.",
           " ",
           "Taxable SocSec Base = Earned + Other Income + SocSec/2 - Deduction",
           " ",
           "SocSec Deduction           Level 1        Level 2",
           "  Single                   $25,000        $34,000",
           "  Married Filing Joint     $32,000        $44,000",
           " ",
           "Taxable fraction, %           50             85 ",
           " ",
           "Adjusted Gross Income = Earned + Other Income + Taxable SocSecIncome",
           " ",
           "Taxable Income = Adjusted Gross Income - Deductions - Exemptions",
           " ",
           "Taxes are calculated by the tax formulas provided by the IRS.",
       }},
      {&kLogicEquations2026,
       {
           "SocSec Income = SocSec Income - Reduction for Early + Extra for Delayed - Held back "
           "for earnings limit.",
           " ",
           "Provisional Income = Earned + Other Income + SocSec/2",
           " ",
           "SocSec Threshold           Level 1        Level 2",
           "  Single                   $25,000        $34,000",
           "  Married Filing Joint     $32,000        $44,000",
           " ",
           "Taxable fraction, %           50             85 ",
           " ",
           "Adjusted Gross Income = Earned + Other Income + Taxable SocSecIncome",
           " ",
           "Taxable Income = Adjusted Gross Income - Deduction - Senior Deduction",
           " ",
           "Taxes follow the seven brackets of 2026, from 10% to 37%.",
       }},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> lines = Lines(c.page->screens[0]);
    ASSERT_EQ(lines.size(), 3 + c.formulas.size());
    EXPECT_NE(lines[1], " ");
    EXPECT_EQ(lines[2], " ");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.end()), c.formulas);
  }
}

struct FigureCase {
  const InstructionPage* page;
  size_t screen;  // 1-based
  std::vector<const char*> figures;
};

TEST(InstructionPages, QuotedFiguresAppear) {
  const std::vector<FigureCase> cases = {
      {&kGeneralInstructions, 1, {"65", "67"}},
      {&kGeneralInstructions, 2, {"15 years"}},
      {&kGeneralInstructions, 3, {"1993", "50%", "85%"}},
      {&kAgeDataInstructions, 1, {"1937", "20 to 65", "62 to 70"}},
      {&kBenefitBaseInstructions, 1, {"Primary Insurance Amount (PIA)"}},
      {&kBenefitBaseInstructions, 3, {"62", "70", "\"Soc Sec Base\""}},
      {&kInterestInstructions, 3, {"2.9", "0.029", "\"Interest Rates\""}},
      {&kInterestInstructions, 8, {"just under 3%"}},
      {&kEarnedIncomeInstructions,
       1,
       {"October 1993", "$930 a month from age 65 to 69", "$670 a month under age 65",
        "$1 for every $3", "$1 for every $2"}},
      {&kTaxInstructions, 1, {"$25,000", "$32,000", "50%", "85%"}},
      // The figures of 2026 (each from the rules of 2026).
      {&kGeneralInstructions2026, 1, {"67", "62", "70", "5/9 of 1%", "5/12 of 1%", "70%", "124%"}},
      {&kGeneralInstructions2026, 3, {"$1 of every $2", "85%"}},
      {&kGeneralInstructions2026, 5, {"8%"}},
      {&kAgeDataInstructions2026, 1, {"67", "1960", "2026", "20 to 65", "62 to 70"}},
      {&kAgeDataInstructions2026, 2, {"half", "60", "Soc Sec Base screen", "70 and 99"}},
      {&kBenefitBaseInstructions2026, 1, {"Primary Insurance Amount (PIA)", "70%", "124%"}},
      {&kBenefitBaseInstructions2026, 2, {"32.5%", "82.5%", "71.5%"}},
      {&kEarnedIncomeInstructions2026, 1, {"$24,480 a year", "$1 for every $2"}},
      {&kTaxInstructions2026,
       1,
       {"$25,000", "$32,000", "$34,000", "$44,000", "50%", "85%", "$16,100", "$32,200", "$2,050",
        "$1,650", "$6,000", "6%", "$75,000", "$150,000", "10%", "37%"}},
      {&kLogicEquations2026, 1, {"$25,000", "$34,000", "$32,000", "$44,000", "10%", "37%"}},
  };
  for (const FigureCase& c : cases) {
    for (const char* figure : c.figures) {
      EXPECT_THAT(c.page->screens[c.screen - 1].text, ::testing::HasSubstr(figure))
          << "screen " << c.screen;
    }
  }
}

}  // namespace
}  // namespace velmora
