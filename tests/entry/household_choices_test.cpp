// The rows of the Social Security screen under current law that set when the survivor's
// benefit starts and a cut of every benefit from a year on: what they show, what they
// take and what they refuse.

#include "entry/household_choices.h"

#include <optional>

#include "entry/benefit_base_screen.h"
#include "entry_fixture.h"

namespace velmora {
namespace {

using ui::Key;

// Window row r is screen row r + 5 and window column c screen column c + 9: the survivor's
// start is on screen row 21, the cut on row 22, the refusal on row 20, all from column 11.
constexpr int kSurvivorRow = 21, kCutRow = 22, kRefusalRow = 20, kTextCol = 11;

class HouseholdChoicesTest : public EntryScreenTest {
 protected:
  HouseholdChoicesTest() {
    UseRuleSet(s.plan, RuleSet::k2027);
    in.spouseAge = 60;
    in.ageDifference = 2;
    in.spouseRetirementAge = 67;
    in.spouseLifeExpectancy = 90;
  }
  // The key, then each entry typed into the boxes it opens.
  void Choose(char key, std::initializer_list<std::string_view> entries) {
    term.Type(std::string(1, key));
    for (std::string_view entry : entries) term.Type(entry).Press(Key::Enter);
  }
  std::string Row(int row) const { return term.Text(row, kTextCol, 58); }
};

TEST_F(HouseholdChoicesTest, ShowTheChoicesWithTheirKeys) {
  EXPECT_FALSE(Run(BenefitBaseScreen));
  EXPECT_EQ(Row(kSurvivorRow), "Survivor starts: early, reduced for age          (press S)");
  EXPECT_EQ(Row(kCutRow), "Benefit cut: none                                (press C)");
  // The texts above stay where they were.
  EXPECT_TRUE(term.Shows(19, 11, "included in the calculations."));
  in.survivorStart = SurvivorStart::kFull;
  in.benefitCut = BenefitCut{2033, 23};
  EXPECT_FALSE(Run(BenefitBaseScreen));
  EXPECT_TRUE(term.Shows(kSurvivorRow, kTextCol, "Survivor starts: at full retirement age "));
  EXPECT_TRUE(term.Shows(kCutRow, kTextCol, "Benefit cut: from year 2033 by 23 % "));
  // A single worker has no survivor; the 1994 screen has neither row.
  in.spouseAge = 0;
  EXPECT_FALSE(Run(BenefitBaseScreen));
  EXPECT_FALSE(term.Find("Survivor starts"));
  EXPECT_TRUE(term.Shows(kCutRow, kTextCol, "Benefit cut: from year 2033 by 23 % "));
  UseRuleSet(s.plan, RuleSet::k1994);
  EXPECT_FALSE(Run(BenefitBaseScreen));
  EXPECT_FALSE(term.Find("Benefit cut"));
  EXPECT_FALSE(term.Find("(press"));
}

// Each box names its choice and the value an empty entry keeps; the box runs from
// screen row 16, the caption from column 13.
TEST_F(HouseholdChoicesTest, EachBoxNamesItsChoiceAndItsValueNow) {
  Choose('s', {});
  EXPECT_FALSE(Run(BenefitBaseScreen));
  EXPECT_TRUE(term.Shows(16, 13, "Survivor starts, now early, reduced for age; E or F "));
  in.benefitCut = BenefitCut{2040, 23};
  Choose('c', {});
  EXPECT_FALSE(Run(BenefitBaseScreen));
  EXPECT_TRUE(term.Shows(16, 13, "Benefit cut from year, now 2040 (empty: no cut) "));
  Choose('c', {"2041"});
  EXPECT_FALSE(Run(BenefitBaseScreen));
  EXPECT_TRUE(term.Shows(16, 13, "Benefit cut by percent, now 23 "));
  in.benefitCut.reset();
  Choose('c', {"2041"});
  EXPECT_FALSE(Run(BenefitBaseScreen));
  EXPECT_TRUE(term.Shows(16, 13, "Benefit cut by percent, now none "));
}

struct SurvivorCase {
  const char* name;
  const char* typed;
  SurvivorStart stored;  // from kEarly
  bool refused;
};

class SurvivorStartEntryTest : public HouseholdChoicesTest,
                               public ::testing::WithParamInterface<SurvivorCase> {};

TEST_P(SurvivorStartEntryTest, TakesEarlyOrFullAndRefusesTheRest) {
  const SurvivorCase& c = GetParam();
  Choose('s', {c.typed});
  EXPECT_FALSE(Run(BenefitBaseScreen));
  EXPECT_EQ(in.survivorStart, c.stored);
  EXPECT_EQ(term.Shows(kRefusalRow, kTextCol,
                       "Not taken: enter E for early or F for full retirement age."),
            c.refused);
  const bool full = c.stored == SurvivorStart::kFull;
  EXPECT_TRUE(term.Shows(kSurvivorRow, kTextCol,
                         full ? "Survivor starts: at full retirement age"
                              : "Survivor starts: early, reduced for age"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SurvivorStartEntryTest,
    ::testing::Values(SurvivorCase{"F", "f", SurvivorStart::kFull, false},
                      SurvivorCase{"CapitalF", "F", SurvivorStart::kFull, false},
                      SurvivorCase{"FullWithBlanks", " Full ", SurvivorStart::kFull, false},
                      SurvivorCase{"Early", "e", SurvivorStart::kEarly, false},
                      SurvivorCase{"EmptyKeeps", "", SurvivorStart::kEarly, false},
                      SurvivorCase{"OtherLetter", "x", SurvivorStart::kEarly, true},
                      SurvivorCase{"LongerWord", "fully", SurvivorStart::kEarly, true},
                      SurvivorCase{"Number", "67", SurvivorStart::kEarly, true}),
    CaseName<SurvivorCase>);

TEST_F(HouseholdChoicesTest, CapitalSWorksAndASingleWorkerHasNoSurvivorKey) {
  Choose('S', {"f"});
  EXPECT_FALSE(Run(BenefitBaseScreen));
  EXPECT_EQ(in.survivorStart, SurvivorStart::kFull);
  in.spouseAge = 0;
  in.survivorStart = SurvivorStart::kEarly;
  term.Type("s");
  EXPECT_FALSE(Run(BenefitBaseScreen));
  EXPECT_FALSE(term.Find("Survivor starts, now"));
  EXPECT_EQ(in.survivorStart, SurvivorStart::kEarly);
}

struct CutCase {
  const char* name;
  RuleSet rules;
  const char* year;
  const char* percent;               // nullptr: the box is not opened
  std::optional<BenefitCut> stored;  // from a cut of 23 % from 2040
  const char* shown;                 // the refusal, or the cut's row
};

class BenefitCutEntryTest : public HouseholdChoicesTest,
                            public ::testing::WithParamInterface<CutCase> {};

// A year from the year after today's (the rule set's year) to 2100, then a percent from
// 0 to 100; an empty year takes the cut away. A refused entry leaves the cut as it was.
TEST_P(BenefitCutEntryTest, TakesAYearAndAPercentWithinTheirLimits) {
  const CutCase& c = GetParam();
  UseRuleSet(s.plan, c.rules);
  in.benefitCut = BenefitCut{2040, 23};
  if (c.percent) {
    Choose('c', {c.year, c.percent});
  } else {
    Choose('c', {c.year});
  }
  EXPECT_FALSE(Run(BenefitBaseScreen));
  ASSERT_EQ(in.benefitCut.has_value(), c.stored.has_value());
  if (c.stored) {
    EXPECT_EQ(in.benefitCut->year, c.stored->year);
    EXPECT_EQ(in.benefitCut->percent, c.stored->percent);
  }
  const bool refused = std::string_view(c.shown).starts_with("Not taken");
  EXPECT_TRUE(term.Shows(refused ? kRefusalRow : kCutRow, kTextCol, c.shown)) << Row(kCutRow);
  if (refused) {
    EXPECT_TRUE(term.Shows(kCutRow, kTextCol, "Benefit cut: from year 2040 by 23 %"));
  }
  EXPECT_FALSE(term.Find("Benefit cut by percent"));  // no box is left open
}

constexpr BenefitCut kOldCut{2040, 23};
constexpr const char* kYears2027 = "Not taken: enter a year from 2028 to 2100.";
constexpr const char* kPercents = "Not taken: enter a percent from 0 to 100.";

INSTANTIATE_TEST_SUITE_P(
    Cases, BenefitCutEntryTest,
    ::testing::Values(
        CutCase{"TrusteesCut", RuleSet::k2027, "2033", "23", BenefitCut{2033, 23},
                "Benefit cut: from year 2033 by 23 %"},
        CutCase{"FractionOfAPercent", RuleSet::k2027, " 2035 ", "22.5", BenefitCut{2035, 22.5},
                "Benefit cut: from year 2035 by 22.5 %"},
        CutCase{"FirstYear", RuleSet::k2027, "2028", "0", BenefitCut{2028, 0},
                "Benefit cut: from year 2028 by 0 %"},
        CutCase{"LastYearWholeBenefit", RuleSet::k2027, "2100", "100", BenefitCut{2100, 100},
                "Benefit cut: from year 2100 by 100 %"},
        CutCase{"FirstYearOf2026", RuleSet::k2026, "2027", "10", BenefitCut{2027, 10},
                "Benefit cut: from year 2027 by 10 %"},
        CutCase{"EmptyYearIsNoCut", RuleSet::k2027, "", nullptr, std::nullopt, "Benefit cut: none"},
        CutCase{"TodaysYear", RuleSet::k2027, "2027", nullptr, kOldCut, kYears2027},
        CutCase{"PastTheLastYear", RuleSet::k2027, "2101", nullptr, kOldCut, kYears2027},
        CutCase{"FractionOfAYear", RuleSet::k2027, "2033.5", nullptr, kOldCut, kYears2027},
        CutCase{"YearAsText", RuleSet::k2027, "soon", nullptr, kOldCut, kYears2027},
        CutCase{"AbovePercents", RuleSet::k2027, "2033", "101", kOldCut, kPercents},
        CutCase{"NegativePercent", RuleSet::k2027, "2033", "-5", kOldCut, kPercents},
        CutCase{"EmptyPercent", RuleSet::k2027, "2033", "", kOldCut, kPercents},
        CutCase{"PercentSign", RuleSet::k2027, "2033", "23%", kOldCut, kPercents},
        CutCase{"InfinitePercent", RuleSet::k2027, "2033", "1E999", kOldCut, kPercents}),
    CaseName<CutCase>);

TEST_F(HouseholdChoicesTest, ARefusalGoesAwayWithTheNextEntry) {
  Choose('c', {"1999"});
  Choose('C', {"2034", "20"});
  EXPECT_FALSE(Run(BenefitBaseScreen));
  EXPECT_FALSE(term.Find("Not taken"));
  ASSERT_TRUE(in.benefitCut);
  EXPECT_EQ(in.benefitCut->year, 2034);
}

}  // namespace
}  // namespace velmora
