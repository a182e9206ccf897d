// Every entry a screen takes is handed on to be kept at once, while the screen is still
// open, so that a hang-up or a crash there loses nothing that was entered.
#include <vector>

#include "entry/age_data_screen.h"
#include "entry/benefit_base_screen.h"
#include "entry/income_tax_screen.h"
#include "entry/interest_rates_screen.h"
#include "entry_fixture.h"

namespace velmora {
namespace {

using ui::Key;

class KeepingEntriesTest : public EntryScreenTest {
 protected:
  KeepingEntriesTest() {
    s.keepPlan = [this](Session& session) { kept.push_back(session.plan); };
  }
  std::vector<Plan> kept;
};

TEST_F(KeepingEntriesTest, AnAgeIsKeptAsItIsEntered) {
  term.Press(Key::Down);
  Enter("19.5");
  EXPECT_FALSE(Run(AgeDataScreen));
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].inputs.currentAge, 19);
}

TEST_F(KeepingEntriesTest, TheMonthlyBenefitIsKeptAsItIsEntered) {
  term.Press(Key::Down).Type("1500").Press(Key::Enter);
  term.Press(Key::Down).Press(Key::Enter);  // an empty entry changes nothing
  EXPECT_FALSE(Run(BenefitBaseScreen));
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].inputs.monthlyBenefit, 1500);
}

// Under current law a married worker's entry goes on to the spouse's own benefit.
TEST_F(KeepingEntriesTest, TheSpousesOwnBenefitIsKeptAsItIsEntered) {
  UseRuleSet(s.plan, RuleSet::k2026);
  in.spouseAge = 60, in.spouseRetirementAge = 70, in.spouseLifeExpectancy = 99;
  in.ageDifference = 2;
  term.Press(Key::Down).Type("1500").Press(Key::Enter).Type("700").Press(Key::Enter);
  EXPECT_FALSE(Run(BenefitBaseScreen));
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[1].inputs.spouseOwnBenefit, 700);
}

TEST_F(KeepingEntriesTest, ARateIsKeptAsItIsEntered) {
  term.Press(Key::Down);  // past the "(% year)" row to the interest rate
  Enter("12");
  EXPECT_FALSE(Run(InterestRatesScreen));
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].inputs.interestRate, 12.0f);
}

// The deduction floors that the table applies as it opens are kept too.
TEST_F(KeepingEntriesTest, TheIncomeTableKeepsItsFloorsAndEachCell) {
  term.Press(Key::Down);
  Enter("25000");
  EXPECT_FALSE(Run(IncomeTaxScreen));
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].tables.deduction[64], 3800.0f);
  EXPECT_EQ(kept[0].tables.earnedIncome[62], 0.0f);
  EXPECT_EQ(kept[1].tables.earnedIncome[62], 25000.0f);
}

// Current law's fill key changes a whole column at once, and it is kept as one change.
TEST_F(KeepingEntriesTest, AFilledColumnIsKept) {
  UseRuleSet(s.plan, RuleSet::k2026);
  term.Press(Key::Down);
  Enter("25000");
  term.Type("F");
  EXPECT_FALSE(Run(IncomeTaxScreen));
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[2].tables.earnedIncome[85], 25000.0f);
}

}  // namespace
}  // namespace velmora
