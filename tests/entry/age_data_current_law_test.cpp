// The Age Data screen under current law: dates of birth that give the age reached in
// today's year (20 CFR 404.2(c)(4): an age is attained on the day before the birthday),
// starts in years and months with the month each means, no earlier than today's month
// nor the first month of eligibility (20 CFR 404.311(b)), and the month of a benefit
// already received, with the ages of 70 and 99 that go with not receiving and receiving.

#include <cstdlib>

#include "entry/age_data_screen.h"
#include "entry_fixture.h"

namespace velmora {
namespace {

using ui::Key;

// Item k stands on screen row k + 8; its value from screen column 46 (the sign place)
// on, so that its first digit is at column 47.
constexpr int RowOf(int item) {
  return item + 8;
}
constexpr int kValue = 47;

enum Item {
  kAge = 1,
  kStart,
  kLife,
  kSpouseAge,
  kSpouseStart,
  kSex = 7,
  kBirth = 9,
  kReceiving,
  kSpouseBirth,
  kSpouseReceiving
};

constexpr const char* kJanuary2027 = "1798761600";
constexpr const char* kJune2027 = "1811808000";

class AgeDataCurrentLawTest : public EntryScreenTest {
 protected:
  AgeDataCurrentLawTest() {
    UseRuleSet(s.plan, RuleSet::k2027);
    Today(kJanuary2027);
  }
  ~AgeDataCurrentLawTest() override { unsetenv("SOURCE_DATE_EPOCH"); }

  static void Today(const char* epoch) { setenv("SOURCE_DATE_EPOCH", epoch, 1); }

  // Moves from the return line to item k, enters text there and goes back.
  void EnterItem(int item, std::string_view text) {
    term.Press(Key::Down, item);
    Enter(text);
    term.Press(Key::Up, item);
  }
  // The same for an entry that a message answers, with OK on the message.
  void EnterThenOK(int item, std::string_view text) {
    term.Press(Key::Down, item);
    Enter(text);
    term.Press(Key::Enter).Press(Key::Up, item);
  }
  // An entry that a message answers, the message left waiting for OK: the last keys of
  // a run.
  void EnterAnswered(int item, std::string_view text) {
    term.Press(Key::Down, item);
    Enter(text);
  }
  // The value of an item's row to the window's edge, without the blanks after it.
  std::string Shown(int item) const {
    std::string text = term.Text(RowOf(item), kValue, 75 - kValue + 1);
    return text.erase(text.find_last_not_of(' ') + 1);
  }
  // The message box's text, its lines joined by blanks.
  std::string Message() const {
    std::string text;
    for (int row = 10; row <= 13; ++row) text += term.Text(row, 8, 65) + " ";
    return text;
  }
  struct Refused {
    const char* typed;
    const char* says;
  };
  // Each entry on the item's row is answered by its message and leaves the plan as
  // unchanged() finds it.
  template <class Unchanged>
  void ExpectEachRefused(int item, std::initializer_list<Refused> cases, Unchanged unchanged) {
    for (const Refused& c : cases) {
      SCOPED_TRACE(c.typed);
      EnterAnswered(item, c.typed);
      EXPECT_FALSE(Run(AgeDataScreen));
      EXPECT_TRUE(MessageSays(c.says)) << Message();
      unchanged();
    }
  }
  bool MessageSays(std::string_view words) const {
    std::string joined;
    // The box breaks its lines at blanks: the words are looked for with the breaks
    // taken out.
    for (const char c : Message()) {
      if (c != ' ' || (!joined.empty() && joined.back() != ' ')) joined += c;
    }
    return joined.find(words) != std::string::npos;
  }
};

TEST_F(AgeDataCurrentLawTest, TheRowsNameTheYearAndTheNewFields) {
  EXPECT_FALSE(Run(AgeDataScreen));
  EXPECT_TRUE(term.Shows(RowOf(kAge), 6, "Current Age, (the age you reach in 2027)"));
  EXPECT_TRUE(term.Shows(RowOf(kStart), 6, "Start Age, years months, (ie/ 66 4)"));
  EXPECT_TRUE(term.Shows(RowOf(kBirth), 6, "Your date of birth, (YYYY-MM-DD)"));
  EXPECT_TRUE(term.Shows(RowOf(kReceiving), 6, "Already receiving since, (YYYY-MM)"));
  EXPECT_TRUE(term.Shows(RowOf(kSpouseBirth), 6, "Spouse's date of birth, (YYYY-MM-DD)"));
  EXPECT_TRUE(term.Shows(RowOf(kSpouseReceiving), 6, "Spouse receiving since, (YYYY-MM)"));
  // The start-up worker of 62 is born on 2 January 1965 and reaches 65 in January 2030.
  EXPECT_EQ(Shown(kStart), "65  0 = January 2030");
  EXPECT_EQ(Shown(kBirth), "");
  // Down from the last row goes back to the return line.
  term.Press(Key::Down, 13);
  EXPECT_FALSE(Run(AgeDataScreen));
  EXPECT_TRUE(Highlighted(7, 35));
}

struct BirthCase {
  const char* name;
  const char* typed;
  int16_t age;  // reached in 2027
};

class BirthDateTest : public AgeDataCurrentLawTest,
                      public ::testing::WithParamInterface<BirthCase> {};

TEST_P(BirthDateTest, GivesTheAgeReachedThisYear) {
  const BirthCase& c = GetParam();
  EnterItem(kBirth, c.typed);
  EXPECT_FALSE(Run(AgeDataScreen));
  ASSERT_TRUE(in.birthDate.has_value());
  EXPECT_EQ(in.currentAge, c.age);
  // The age says where it comes from, lest it be taken for the age of today.
  EXPECT_EQ(Shown(kAge), std::to_string(c.age) + ", from the date of birth");
  EXPECT_EQ(Shown(kBirth), c.typed);
}

// One born on 1 January attains each age on 31 December, in the year before.
INSTANTIATE_TEST_SUITE_P(Cases, BirthDateTest,
                         ::testing::Values(BirthCase{"TenthOfMarch", "1964-03-10", 63},
                                           BirthCase{"SecondOfJanuary", "1965-01-02", 62},
                                           BirthCase{"FirstOfJanuaryCountsAsTheYearBefore",
                                                     "1960-01-01", 68},
                                           BirthCase{"ThirtyFirstOfDecember", "1960-12-31", 67}),
                         CaseName<BirthCase>);

TEST_F(AgeDataCurrentLawTest, AnAgeThatDisagreesWithTheDateOfBirthIsRefusedWithWhatToChange) {
  EnterItem(kBirth, "1964-03-10");
  EnterAnswered(kAge, "62");
  EXPECT_FALSE(Run(AgeDataScreen));
  EXPECT_TRUE(MessageSays(
      "Age 62 does not agree with the date of birth 1964-03-10 (63 in 2027): change the age "
      "or the date."));
  EXPECT_TRUE(MessageSays("Enter 0 as the date to go by the age alone."));
  EXPECT_TRUE(term.Find("< OK >"));
  EXPECT_EQ(in.currentAge, 63);
  // The age that agrees is taken without a word; 0 as the date takes it out, and then any
  // age goes.
  EnterItem(kAge, "63");
  EnterItem(kBirth, "0");
  EnterItem(kAge, "62");
  EXPECT_FALSE(Run(AgeDataScreen));
  EXPECT_FALSE(term.Find("< OK >"));
  EXPECT_FALSE(in.birthDate.has_value());
  EXPECT_EQ(in.currentAge, 62);
  EXPECT_EQ(Shown(kAge), "62");
}

TEST_F(AgeDataCurrentLawTest, AnUnreadableDateOfBirthIsRefusedWithTheReason) {
  ExpectEachRefused(
      kBirth,
      {
          {"1964-02-30", "The date of birth 1964-02-30: February 1964 has 29 days, not 30."},
          {"10.3.1964", "The date of birth 10.3.1964 must be a date of the form YYYY-MM-DD"},
          {"1964-13-01", "The date of birth 1964-13-01 has no month 13"},
      },
      [&] {
        EXPECT_FALSE(in.birthDate.has_value());
        EXPECT_EQ(in.currentAge, 62);
      });
}

struct StartCase {
  const char* name;
  const char* birth;  // "" for one known by the age of 62 alone
  const char* typed;
  int16_t years, months;  // kept
  const char* shown;
};

class StartTest : public AgeDataCurrentLawTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartTest, ShowsTheMonthTheStartMeans) {
  const StartCase& c = GetParam();
  if (*c.birth != '\0') EnterItem(kBirth, c.birth);
  EnterItem(kStart, c.typed);
  EXPECT_FALSE(Run(AgeDataScreen));
  EXPECT_EQ(in.retirementAge, c.years);
  EXPECT_EQ(in.retirementMonths, c.months);
  EXPECT_EQ(Shown(kStart), c.shown);
}

// The month of attaining 66 and 4 months: the birthday's month 66 years and 4 months on,
// the month before it for a birthday on the 1st. A start at 62 waits for the first month
// of 62 throughout; one that has passed is today's month, January 2027.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartTest,
    ::testing::Values(
        StartCase{"SixtySixAndFourMonthsByTheAgeAlone", "", "66 4", 66, 4, "66  4 = May 2031"},
        StartCase{"SixtySixAndFourMonths", "1964-03-10", "66 4", 66, 4, "66  4 = July 2030"},
        StartCase{"BornOnTheFirst", "1964-04-01", "66 4", 66, 4, "66  4 = July 2030"},
        StartCase{"WholeYearsAlone", "", " 70 ", 70, 0, "70  0 = January 2035"},
        StartCase{"SixtyTwoWaitsForTheMonthThroughout", "1965-03-10", "62", 62, 0,
                  "62  0 = April 2027"},
        StartCase{"PassedIsTodaysMonth", "1964-03-10", "62 3", 62, 10,
                  "62 10 = January 2027, now"}),
    CaseName<StartCase>);

TEST_F(AgeDataCurrentLawTest, AStartBeforeTodaysMonthIsTakenAsTodaysMonth) {
  Today(kJune2027);
  // 67 by the age alone: born on 2 January 1960, 67 and 5 months in June 2027. The start
  // of 65 follows the age to today's month.
  EnterItem(kAge, "67");
  EXPECT_FALSE(Run(AgeDataScreen));
  EXPECT_EQ(Shown(kStart), "67  5 = June 2027, now");
  EnterItem(kStart, "67 6");
  EXPECT_FALSE(Run(AgeDataScreen));
  EXPECT_EQ(Shown(kStart), "67  6 = July 2027");
  EnterItem(kStart, "67 2");
  EXPECT_FALSE(Run(AgeDataScreen));
  EXPECT_EQ(in.retirementAge, 67);
  EXPECT_EQ(in.retirementMonths, 5);
  EXPECT_EQ(Shown(kStart), "67  5 = June 2027, now");
}

TEST_F(AgeDataCurrentLawTest, AStartOfAnotherFormOrBeyondTheAgesIsRefused) {
  in.lifeExpectancy = 66;
  ExpectEachRefused(kStart,
                    {
                        {"66 12", "A start is typed as whole years and months, such as 66 4"},
                        {"66.5", "A start is typed as whole years and months"},
                        {"66 4 1", "A start is typed as whole years and months"},
                        {"61 11", "A start must lie from 62 to 70 and 0 months."},
                        {"70 1", "A start must lie from 62 to 70 and 0 months."},
                        {"85", "A start must lie from 62 to 70 and 0 months."},
                        {"66 4", "A start at 66 must come before the life expectancy, 66."},
                    },
                    [&] {
                      EXPECT_EQ(in.retirementAge, 65);
                      EXPECT_EQ(in.retirementMonths, 0);
                    });
}

struct LimitCase {
  const char* name;
  int item;  // the age of the worker or of the spouse
  const char* receivingSince;
  const char* typed;
  int16_t kept;
  const char* says;  // "" when the age is taken
};

class AgeLimitTest : public AgeDataCurrentLawTest,
                     public ::testing::WithParamInterface<LimitCase> {};

TEST_P(AgeLimitTest, KeepsTheAgesOfNotReceivingAndReceiving) {
  const LimitCase& c = GetParam();
  EnterItem(kSpouseAge, "62");
  const int receiving = c.item == kAge ? kReceiving : kSpouseReceiving;
  // Received since 1991, at 62 by the age alone: raised to 98.
  if (*c.receivingSince != '\0') EnterThenOK(receiving, c.receivingSince);
  EnterAnswered(c.item, c.typed);
  EXPECT_FALSE(Run(AgeDataScreen));
  EXPECT_EQ(c.item == kAge ? in.currentAge : in.spouseAge, c.kept);
  if (*c.says == '\0') {
    EXPECT_FALSE(term.Find("< OK >"));
  } else {
    EXPECT_TRUE(MessageSays(c.says)) << Message();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AgeLimitTest,
    ::testing::Values(
        LimitCase{"NotReceiving70", kAge, "", "70", 70, ""},
        LimitCase{"NotReceiving71", kAge, "", "71", 62,
                  "Age 71 is above 70, the last age at which a benefit can start. For a benefit "
                  "already received, first enter the month it started (Already receiving since)."},
        LimitCase{"Receiving99", kAge, "1991-01", "99", 99, ""},
        LimitCase{"Receiving100", kAge, "1991-01", "100", 98,
                  "Age 100 is above 99, the highest age the program takes."},
        LimitCase{"SpouseNotReceiving70", kSpouseAge, "", "70", 70, ""},
        LimitCase{"SpouseNotReceiving75", kSpouseAge, "", "75", 62,
                  "The spouse's age 75 is above 70, the last age at which a benefit can start. "
                  "For a benefit already received, first enter the month it started (Spouse "
                  "receiving since)."},
        LimitCase{"SpouseReceiving99", kSpouseAge, "1991-01", "99", 99, ""},
        LimitCase{"SpouseReceiving100", kSpouseAge, "1991-01", "100", 98,
                  "The spouse's age 100 is above 99, the highest age the program takes."}),
    CaseName<LimitCase>);

TEST_F(AgeDataCurrentLawTest, AlreadyReceivingSinceAMonthBeforeToday) {
  EnterItem(kBirth, "1960-05-10");
  EnterItem(kReceiving, "2026-06");
  EXPECT_FALSE(Run(AgeDataScreen));
  ASSERT_TRUE(in.started.has_value());
  EXPECT_EQ(MonthText(*in.started), "2026-06");
  EXPECT_EQ(Shown(kReceiving), "2026-06");
  EXPECT_EQ(Shown(kStart), "66  8 = June 2026, started");
  // Receiving, the age may pass 70; 0 takes the month out again, but not while the age
  // needs it.
  EnterItem(kBirth, "1950-05-10");
  EnterAnswered(kReceiving, "0");
  EXPECT_FALSE(Run(AgeDataScreen));
  EXPECT_EQ(in.currentAge, 77);
  EXPECT_TRUE(
      MessageSays("Age 77 is above 70, the last age at which a benefit can start: "
                  "change the age first."));
  EXPECT_TRUE(in.started.has_value());
}

TEST_F(AgeDataCurrentLawTest, AMonthReceivedFromIsBeforeTodayAndNotBeforeEligibility) {
  EnterItem(kBirth, "1964-03-10");
  ExpectEachRefused(
      kReceiving,
      {
          {"2027-01",
           "Already receiving since 2027-01 must be a month before January 2027, today's month."},
          {"2026-03",
           "Already receiving since 2026-03 is before April 2026, the first month in which a "
           "benefit can be paid at the date of birth 1964-03-10: change the month or the date."},
          {"2026-13", "Already receiving since 2026-13 has no month 13"},
      },
      [&] { EXPECT_FALSE(in.started.has_value()); });
  EnterItem(kReceiving, "2026-04");
  // A later date of birth would put the month before eligibility.
  EnterAnswered(kBirth, "1964-06-10");
  EXPECT_FALSE(Run(AgeDataScreen));
  EXPECT_TRUE(MessageSays("Already receiving since 2026-04 is before July 2026"));
  EXPECT_EQ(BirthDateText(*in.birthDate), "1964-03-10");
}

// One known by the age alone is as old as the month received from needs: born on 2 January,
// 62 throughout in March 2012 is born in 1950 at the latest, 77 in 2027.
TEST_F(AgeDataCurrentLawTest, AMonthReceivedFromRaisesAnAgeWithoutADateOfBirth) {
  EnterAnswered(kReceiving, "2012-03");
  EXPECT_FALSE(Run(AgeDataScreen));
  EXPECT_EQ(in.currentAge, 77);
  EXPECT_TRUE(MessageSays(
      "Age is raised to 77, the youngest at which a benefit can be paid in March 2012."));
  EXPECT_FALSE(Run(AgeDataScreen));
  EXPECT_EQ(Shown(kAge), "77");
  // Lowering the age again would leave the month before eligibility.
  EnterAnswered(kAge, "76");
  EXPECT_FALSE(Run(AgeDataScreen));
  EXPECT_TRUE(MessageSays("Already receiving since 2012-03 is before January 2013"));
  EXPECT_EQ(in.currentAge, 77);
}

TEST_F(AgeDataCurrentLawTest, ASpousesDateOfBirthMarriesAndZeroAsTheAgeTakesItAllOut) {
  EnterItem(kSpouseBirth, "1966-08-20");
  EnterItem(kSpouseStart, "67 1");
  EXPECT_FALSE(Run(AgeDataScreen));
  EXPECT_EQ(in.spouseAge, 61);
  EXPECT_EQ(in.ageDifference, 1);
  EXPECT_EQ(in.spouseLifeExpectancy, 99);
  EXPECT_EQ(Shown(kSpouseAge), "61, from the date of birth");
  EXPECT_EQ(Shown(kSpouseStart), "67  1 = September 2033");
  EnterItem(kSpouseAge, "0");
  term.Press(Key::Enter);
  EXPECT_TRUE(Run(AgeDataScreen));
  EXPECT_EQ(in.spouseAge, 0);
  EXPECT_FALSE(in.spouseBirthDate.has_value());
  EXPECT_FALSE(in.spouseStarted.has_value());
  EXPECT_EQ(in.spouseRetirementMonths, 0);
}

TEST_F(AgeDataCurrentLawTest, TheSpousesStartAndMonthNeedASpouse) {
  EnterItem(kSpouseStart, "66 4");
  EnterItem(kSpouseReceiving, "2026-01");
  EXPECT_FALSE(Run(AgeDataScreen));
  EXPECT_EQ(in.spouseRetirementMonths, 0);
  EXPECT_FALSE(in.spouseStarted.has_value());
  EXPECT_EQ(Shown(kSpouseStart), "0");
}

// While the entry is typed, its box stands over the heading: every row stays in sight.
TEST_F(AgeDataCurrentLawTest, TheEntryBoxLeavesTheRowsInSight) {
  term.Press(Key::Down, kSpouseReceiving).Press(Key::Enter);
  EXPECT_FALSE(Run(AgeDataScreen));
  EXPECT_TRUE(term.Find("Enter data and/or press ENTER if correct"));
  for (int item = kAge; item <= kSpouseReceiving; ++item)
    EXPECT_EQ(term.Text(RowOf(item), 4, 2), "  ") << item;  // no frame over the rows
  EXPECT_TRUE(term.Shows(RowOf(kSex), 6, "Your sex, for the odds, (F or M)"));
  EXPECT_TRUE(term.Shows(RowOf(kSpouseReceiving), 6, "Spouse receiving since, (YYYY-MM)"));
}

}  // namespace
}  // namespace velmora
