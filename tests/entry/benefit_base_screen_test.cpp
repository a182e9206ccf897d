#include "entry/benefit_base_screen.h"

#include "entry_fixture.h"
#include "plan/earnings_record.h"

namespace velmora {
namespace {

using ui::Key;

// Window row r is screen row r + 5 and window column c screen column c + 9: the
// amount's sign place is screen row 10, column 33.
class BenefitBaseScreenTest : public EntryScreenTest {
 protected:
  std::string ShownAmount() const { return term.Text(10, 33, 7); }
};

TEST_F(BenefitBaseScreenTest, OpensWithTheAmountAndTheHelpTexts) {
  EXPECT_FALSE(Run(BenefitBaseScreen));
  EXPECT_TRUE(term.Shows(5, 32, " Social Security "));
  EXPECT_FALSE(term.Find("Wages"));
  EXPECT_TRUE(term.Shows(7, 12, "Enter your basic Social Security Monthly Benefit income."));
  EXPECT_TRUE(term.Shows(10, 12, "Monthly income, $ = "));
  EXPECT_EQ(ShownAmount(), " 1000  ");
  EXPECT_TRUE(term.Shows(12, 14, "Press ENTER to continue when correct."));
  EXPECT_TRUE(term.Shows(13, 14, "To change, press the down arrow and enter new data."));
  EXPECT_TRUE(term.Shows(15, 11, "If married, your spouse will receive 50 percent of your"));
  EXPECT_TRUE(term.Shows(18, 11, "in the above monthly benefit income.)"));
}

// With a benefit from an earnings record the screen says so, until another is typed.
// The statement's estimate at full retirement age stays beside the benefit, whether the
// benefit is still the record's or typed over.
TEST_F(BenefitBaseScreenTest, SaysWhenTheBenefitCameFromAnEarningsRecord) {
  const std::string note = "Worked out from your record; redone as the wages change.";
  const std::string estimate = "SSA: $3,108 at 67, if your last wages go on.";
  StatedEstimate early;
  early.name = "EarlyRetirement";
  early.years = 62;
  early.dollars = 2175;
  StatedEstimate full = early;
  full.name = "FullRetirement";
  full.years = 67;
  full.dollars = 3108;
  s.statedEstimates = {early, full};
  EXPECT_FALSE(Run(BenefitBaseScreen));
  EXPECT_FALSE(term.Find(note));
  EXPECT_FALSE(term.Find(estimate));
  UseRuleSet(s.plan, RuleSet::k2026);
  in.monthlyBenefit = 3437;
  in.recordBenefit = 3437;
  EXPECT_FALSE(Run(BenefitBaseScreen));
  EXPECT_TRUE(term.Shows(9, 12, note));
  EXPECT_TRUE(term.Shows(14, 12, estimate));
  EXPECT_EQ(ShownAmount(), " 3437  ");
  term.Press(Key::Down).Type("3000").Press(Key::Enter);
  EXPECT_FALSE(Run(BenefitBaseScreen));
  EXPECT_EQ(in.monthlyBenefit, 3000);
  EXPECT_FALSE(term.Find(note));
  EXPECT_TRUE(term.Shows(9, 12, std::string(note.size(), ' ')));
  EXPECT_TRUE(term.Shows(14, 12, estimate));
}

struct BenefitCase {
  const char* name;
  const char* typed;
  int16_t stored;
  const char* shown;
};

class BenefitEntryTest : public BenefitBaseScreenTest,
                         public ::testing::WithParamInterface<BenefitCase> {};

TEST_P(BenefitEntryTest, StoresTheRoundedAmountAndShowsIt) {
  const BenefitCase& c = GetParam();
  in.monthlyBenefit = -32768;  // the longest text, which the echo must clear
  term.Press(Key::Down).Type(c.typed).Press(Key::Enter);
  EXPECT_FALSE(Run(BenefitBaseScreen));
  EXPECT_EQ(in.monthlyBenefit, c.stored);
  EXPECT_EQ(ShownAmount(), c.shown);
  EXPECT_FALSE(kit.IsWindowOpen(2));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BenefitEntryTest,
    ::testing::Values(BenefitCase{"TieGoesDownToEven", "2.5", 2, " 2     "},
                      BenefitCase{"TieGoesUpToEven", "3.5", 4, " 4     "},
                      BenefitCase{"TieTo1000", "999.5", 1000, " 1000  "},
                      BenefitCase{"Highest", "9999", 9999, " 9999  "},
                      BenefitCase{"RoundsAboveHighest", "9999.5", 9999, " 9999  "},
                      BenefitCase{"AboveHighest", "12345", 9999, " 9999  "},
                      BenefitCase{"Beyond16Bits", "40000", 9999, " 9999  "},
                      BenefitCase{"Infinite", "1E999", 9999, " 9999  "},
                      BenefitCase{"Negative", "-50", -50, "-50    "},
                      BenefitCase{"Text", "abc", 0, " 0     "},
                      BenefitCase{"Lowest16Bit", "-32768", -32768, "-32768 "},
                      BenefitCase{"Below16BitsIgnored", "-32769", -32768, "-32768 "},
                      BenefitCase{"MinusInfiniteIgnored", "-1E999", -32768, "-32768 "}),
    CaseName<BenefitCase>);

TEST_F(BenefitBaseScreenTest, EmptyEntryShowsTheAmountAgain) {
  term.Press(Key::Down).Press(Key::Enter);
  term.Press(Key::Down).Press(Key::Esc);
  EXPECT_FALSE(Run(BenefitBaseScreen));
  EXPECT_EQ(in.monthlyBenefit, 1000);
  EXPECT_EQ(ShownAmount(), " 1000  ");
}

TEST_F(BenefitBaseScreenTest, AnyEntryBringsAnAmountAboveTheHighestDown) {
  in.monthlyBenefit = 20000;
  term.Press(Key::Down).Press(Key::Enter);
  EXPECT_FALSE(Run(BenefitBaseScreen));
  EXPECT_EQ(in.monthlyBenefit, 9999);
  EXPECT_EQ(ShownAmount(), " 9999  ");
}

TEST_F(BenefitBaseScreenTest, EscUpAndTabDoNothing) {
  term.Press(Key::Esc).Press(Key::Up).Press(Key::Tab);
  EXPECT_FALSE(Run(BenefitBaseScreen));
  EXPECT_TRUE(term.Shows(10, 12, "Monthly income, $ = "));
  EXPECT_FALSE(kit.IsWindowOpen(2));
  EXPECT_EQ(in.monthlyBenefit, 1000);
}
TEST_F(BenefitBaseScreenTest, ReopeningShowsTheStoredAmount) {
  term.Press(Key::Down).Type("1234.4").Press(Key::Enter).Press(Key::Enter);
  EXPECT_TRUE(Run(BenefitBaseScreen));
  EXPECT_FALSE(Run(BenefitBaseScreen));
  EXPECT_EQ(ShownAmount(), " 1234  ");
}

}  // namespace
}  // namespace velmora
