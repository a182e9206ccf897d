// The Social Security screen under current law: the benefit as the statement gives it,
// the spouse benefit as current law pays it, and the spouse's own benefit of a married
// worker, with the checks a plan file makes.

#include "entry/benefit_base_screen.h"
#include "entry_fixture.h"

namespace velmora {
namespace {

using ui::Key;

// Window row r is screen row r + 5 and window column c screen column c + 9: the spouse's
// own benefit has its sign place at screen row 11, column 61.
class BenefitBaseCurrentLawTest : public EntryScreenTest {
 protected:
  BenefitBaseCurrentLawTest() { UseRuleSet(s.plan, RuleSet::k2026); }
  void Marry() {
    in.spouseAge = 60;
    in.ageDifference = 2;
    in.spouseRetirementAge = 67;
    in.spouseLifeExpectancy = 90;
  }
  std::string ShownOwnBenefit() const { return term.Text(11, 61, 7); }
  // Down opens the worker's entry (left as it is), then the spouse's.
  void EnterOwnBenefit(std::string_view typed) {
    term.Press(Key::Down).Press(Key::Enter).Type(typed).Press(Key::Enter);
  }
};

TEST_F(BenefitBaseCurrentLawTest, SaysWhatCurrentLawPaysAndWhereTheBenefitComesFrom) {
  for (RuleSet rules : {RuleSet::k2026, RuleSet::k2027}) {
    UseRuleSet(s.plan, rules);
    EXPECT_FALSE(Run(BenefitBaseScreen));
    EXPECT_TRUE(term.Shows(7, 12, "Enter your Social Security monthly benefit at full"));
    EXPECT_TRUE(term.Shows(8, 12, "retirement age, from your Social Security statement."));
    EXPECT_TRUE(term.Shows(10, 12, "Monthly benefit, $ =  1000"));
    EXPECT_TRUE(term.Shows(15, 11, "If married, your spouse also receives a benefit on your"));
    EXPECT_TRUE(term.Shows(16, 11, "record: up to half of your benefit at full retirement"));
    EXPECT_TRUE(term.Shows(17, 11, "age, less the spouse's own benefit, reduced for a start"));
    EXPECT_TRUE(term.Shows(18, 11, "before the spouse's full retirement age.  This is"));
    EXPECT_TRUE(term.Shows(19, 11, "included in the calculations."));
    EXPECT_FALSE(term.Find("50 percent"));
    // A single worker is not asked for a spouse's benefit.
    EXPECT_FALSE(term.Find("Spouse's own"));
  }
}

// Each box names its amount and the value it keeps on an empty entry; the box runs
// from screen row 16, the caption from column 13.
TEST_F(BenefitBaseCurrentLawTest, EachEntryBoxNamesItsAmountAndItsValueNow) {
  Marry();
  in.monthlyBenefit = 2400;
  term.Press(Key::Down);
  EXPECT_FALSE(Run(BenefitBaseScreen));
  EXPECT_TRUE(term.Shows(16, 13, "Monthly benefit at full retirement age, now $2,400 "));
  EXPECT_FALSE(term.Find("Enter data and/or press ENTER"));
  term.Press(Key::Down).Press(Key::Enter);  // left as it is, then the spouse's box
  EXPECT_FALSE(Run(BenefitBaseScreen));
  EXPECT_TRUE(term.Shows(16, 13, "Spouse's own benefit at full retirement age, now $0 "));
  in.spouseOwnBenefit = 9999;
  term.Press(Key::Down).Press(Key::Enter);
  EXPECT_FALSE(Run(BenefitBaseScreen));
  EXPECT_TRUE(term.Shows(16, 13, "Spouse's own benefit at full retirement age, now $9,999"));
}

TEST_F(BenefitBaseCurrentLawTest, MarriedWorkerEntersTheSpousesOwnBenefitAfterTheirOwn) {
  Marry();
  term.Press(Key::Down).Type("2400").Press(Key::Enter).Type("1100").Press(Key::Enter);
  EXPECT_FALSE(Run(BenefitBaseScreen));
  EXPECT_TRUE(term.Shows(11, 12, "Spouse's own benefit at full retirement age, $ = "));
  EXPECT_EQ(in.monthlyBenefit, 2400);
  EXPECT_EQ(in.spouseOwnBenefit, 1100);
  EXPECT_EQ(ShownOwnBenefit(), " 1100  ");
  // An empty entry keeps it.
  EnterOwnBenefit("");
  EXPECT_FALSE(Run(BenefitBaseScreen));
  EXPECT_EQ(in.spouseOwnBenefit, 1100);
  EXPECT_EQ(ShownOwnBenefit(), " 1100  ");
}

struct OwnBenefitCase {
  const char* name;
  const char* typed;
  int16_t stored;  // from 1100
};

class OwnBenefitEntryTest : public BenefitBaseCurrentLawTest,
                            public ::testing::WithParamInterface<OwnBenefitCase> {};

// Whole dollars from 0 to 9999, as a plan file takes them; anything else is refused with
// a line that says what is taken, and the amount stays.
TEST_P(OwnBenefitEntryTest, TakesWholeDollarsFrom0To9999AndRefusesTheRest) {
  const OwnBenefitCase& c = GetParam();
  Marry();
  in.spouseOwnBenefit = 1100;
  EnterOwnBenefit(c.typed);
  EXPECT_FALSE(Run(BenefitBaseScreen));
  EXPECT_EQ(in.spouseOwnBenefit, c.stored);
  const bool refused = c.stored == 1100;
  EXPECT_EQ(term.Shows(20, 11, "Not taken: enter whole dollars from 0 to 9999."), refused);
  // The window's last row stays in place: nothing above it has scrolled.
  EXPECT_TRUE(term.Shows(19, 11, "included in the calculations."));
}

INSTANTIATE_TEST_SUITE_P(Cases, OwnBenefitEntryTest,
                         ::testing::Values(OwnBenefitCase{"Zero", "0", 0},
                                           OwnBenefitCase{"Highest", "9999", 9999},
                                           OwnBenefitCase{"Blanks", " 250 ", 250},
                                           OwnBenefitCase{"Negative", "-1", 1100},
                                           OwnBenefitCase{"AboveHighest", "10000", 1100},
                                           OwnBenefitCase{"Fraction", "12.5", 1100},
                                           OwnBenefitCase{"Text", "abc", 1100},
                                           OwnBenefitCase{"TrailingText", "700x", 1100},
                                           OwnBenefitCase{"Infinite", "1E999", 1100}),
                         CaseName<OwnBenefitCase>);

TEST_F(BenefitBaseCurrentLawTest, ARefusalGoesAwayWithTheNextEntry) {
  Marry();
  EnterOwnBenefit("abc");
  EnterOwnBenefit("800");
  EXPECT_FALSE(Run(BenefitBaseScreen));
  EXPECT_EQ(in.spouseOwnBenefit, 800);
  EXPECT_FALSE(term.Find("Not taken"));
}

}  // namespace
}  // namespace velmora
