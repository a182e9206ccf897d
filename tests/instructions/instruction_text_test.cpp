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
#include "text/text_layout.h"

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
  return text::SplitLines(s.text);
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
    rows += text::LayoutText(s.mode, line, width).size();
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

// A page under current law opens the same boxes, in the same modes, as under 1994.
TEST(InstructionPages, RulesOfCurrentLawKeepEveryBox) {
  const std::vector<NamedPage>& pages = AllPages();
  const size_t kinds = AllPageKinds().size();
  ASSERT_EQ(pages.size(), kinds * AllRuleSets().size());
  for (size_t i = kinds; i < pages.size(); ++i) {
    const NamedPage& of1994 = pages[i % kinds];
    const NamedPage& later = pages[i];
    ASSERT_EQ(of1994.rules, RuleSet::k1994);
    EXPECT_EQ(of1994.show, later.show) << later.name;
    EXPECT_EQ(of1994.page->showsMouseAtEnd, later.page->showsMouseAtEnd) << later.name;
    ASSERT_EQ(of1994.page->screens.size(), later.page->screens.size()) << later.name;
    for (size_t k = 0; k < of1994.page->screens.size(); ++k) {
      const InstructionScreen& a = of1994.page->screens[k];
      const InstructionScreen& b = later.page->screens[k];
      EXPECT_EQ(std::vector<int>({a.row1, a.col1, a.row2, a.col2, a.mode}),
                std::vector<int>({b.row1, b.col1, b.row2, b.col2, b.mode}))
          << later.name << " screen " << k + 1;
    }
  }
}

// Every page that states a rule of 1994 has a version of its own under current law, and
// so has the help, which tells of the odds there; only the interest page is shared.
TEST(InstructionPages, PagesThatStateRulesHaveACurrentLawVersion) {
  const std::vector<const InstructionPage*> shared = {&kInterestInstructions};
  const std::vector<NamedPage>& pages = AllPages();
  const size_t kinds = AllPageKinds().size();
  for (size_t i = kinds; i < pages.size(); ++i) {
    const InstructionPage* of1994 = pages[i % kinds].page;
    const bool isShared = std::find(shared.begin(), shared.end(), of1994) != shared.end();
    EXPECT_EQ(pages[i].page == of1994, isShared) << pages[i].name;
  }
}

// Each year's pages give that year's figures: every figure named in a text is filled in,
// and no page of 2027 shows a figure that only 2026 has.
TEST(InstructionPages, EachYearShowsItsOwnFigures) {
  const std::vector<std::string> only2026 = {"2026",   "$24,480", "$16,100", "$32,200",
                                             "$2,050", "$1,650",  "1961 ",   "2006"};
  for (const NamedPage& p : AllPages()) {
    for (const InstructionScreen& s : p.page->screens) {
      EXPECT_EQ(s.text.find('{'), std::string_view::npos) << p.name << ": " << s.text;
      if (p.rules != RuleSet::k2027) continue;
      for (const std::string& figure : only2026)
        EXPECT_EQ(s.text.find(figure), std::string_view::npos) << p.name << ": " << figure;
    }
  }
}

TEST(InstructionPages, OnlyTheOnlineHelpKeepsTheMouseHidden) {
  for (const NamedPage& p : AllPages()) {
    EXPECT_EQ(p.page->showsMouseAtEnd, p.name.starts_with("OnlineHelp") == false) << p.name;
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
      {PageNamed("General2026"), 1, {Blanks(23) + "GENERAL INSTRUCTIONS", " "}},
      {PageNamed("General2026"),
       5,
       {"TIP #2   YOU MAY NOT WIN BY TAKING DELAYED RETIREMENT BENEFITS", " "}},
      {PageNamed("AgeData2026"), 1, {Blanks(22) + "Age Data Input Requirements", " "}},
      {PageNamed("SocSecBasePmts2026"), 1, {Blanks(14) + "SOCIAL SECURITY MONTHLY BENEFITS", " "}},
      {PageNamed("SocSecBasePmts2026"), 2, {" "}},
      {PageNamed("SocSecBasePmts2026"), 3, {" "}},
      {PageNamed("EarnedIncome2026"), 1, {Blanks(13) + "INFO - EARNED INCOME", " "}},
      {PageNamed("TaxInformation2026"),
       1,
       {Blanks(15) + "TAXES YOU PAY ON SOCIAL SECURITY INCOME", " "}},
      {PageNamed("LogicEquations2026"), 1, {Blanks(22) + "INFO - LOGIC / EQUATIONS"}},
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
// an empty line, and the three rows of the table stand together. The equations of
// current law put the provisional income in place of the 1994 taxable base and the
// senior deduction in place of the exemptions.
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
      {PageNamed("LogicEquations2026"),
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
      {PageNamed("General2026"), 1, {"67", "62", "70", "5/9 of 1%", "5/12 of 1%", "70%", "124%"}},
      {PageNamed("General2026"), 3, {"$1 of every $2", "85%"}},
      {PageNamed("General2026"), 5, {"8%"}},
      {PageNamed("AgeData2026"),
       1,
       {"67", "1960", "2026", "1964-03-10", "up to 70, or up to 99", "62 to 70", "66 4"}},
      {PageNamed("AgeData2026"),
       2,
       {"2025-11", "at 62", "half", "60", "Soc Sec Base screen", "70 and 99"}},
      {PageNamed("SocSecBasePmts2026"), 1, {"Primary Insurance Amount (PIA)", "70%", "124%"}},
      {PageNamed("SocSecBasePmts2026"), 2, {"32.5%", "82.5%", "71.5%"}},
      {PageNamed("EarnedIncome2026"), 1, {"$24,480 a year", "$1 for every $2"}},
      {PageNamed("TaxInformation2026"),
       1,
       {"$25,000", "$32,000", "$34,000", "$44,000", "50%", "85%", "$16,100", "$32,200", "$2,050",
        "$1,650", "$6,000", "6%", "$75,000", "$150,000", "10%", "37%"}},
      {PageNamed("LogicEquations2026"),
       1,
       {"$25,000", "$34,000", "$32,000", "$44,000", "10%", "37%"}},
      // The figures of 2027 (SSA's notice of October 2026, Rev. Proc. 2026-35).
      {PageNamed("AgeData2027"), 1, {"The current year is 2027.", "The age you reach in 2027"}},
      {PageNamed("EarnedIncome2027"),
       1,
       {"exempt amount of 2027", "2027 dollars", "$25,560 a year"}},
      {PageNamed("TaxInformation2027"),
       1,
       {"$25,000", "$32,000", "$34,000", "$44,000", "standard deduction of 2027", "$16,600",
        "$33,200", "$2,100", "$1,700", "$6,000", "6%", "$75,000", "$150,000",
        "seven brackets of 2027", "10%", "37%"}},
      {PageNamed("LogicEquations2027"), 1, {"seven brackets of 2027, from 10% to 37%."}},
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
