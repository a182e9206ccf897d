// The sexes on the Age Data screen under current law: two rows below the ages, F or M
// in either case, the spouse's only for a married worker; under 1994 the screen keeps
// its six rows.

#include "entry/age_data_screen.h"
#include "entry_fixture.h"

namespace velmora {
namespace {

using ui::Key;

constexpr int kSexRow = 15;  // window row 12
constexpr int kSpouseSexRow = 16;
constexpr int kLetter = 47;  // window column 45

class AgeDataSexTest : public EntryScreenTest {
 protected:
  AgeDataSexTest() { UseRuleSet(s.plan, RuleSet::k2026); }
  // Moves from the return line to item k, enters text there and returns.
  void EnterItem(int item, std::string_view text) {
    term.Press(Key::Down, item);
    Enter(text);
    term.Press(Key::Up, item);
  }
};

TEST_F(AgeDataSexTest, BothRowsStandBelowTheAges) {
  in.sex = Sex::kFemale;
  EXPECT_FALSE(Run(AgeDataScreen));
  EXPECT_TRUE(term.Shows(kSexRow, 6, "Your sex, for the odds, (F or M)"));
  EXPECT_TRUE(term.Shows(kSpouseSexRow, 6, "Spouse's sex, for the odds, (F or M)"));
  EXPECT_EQ(term.Text(kSexRow, kLetter, 2), "F ");
  EXPECT_EQ(term.Text(kSpouseSexRow, kLetter, 2), "  ");
}

TEST_F(AgeDataSexTest, FOrMInEitherCaseIsTakenAndAnythingElseIgnored) {
  const struct {
    const char* typed;
    Sex stored;
    const char* shown;
  } cases[] = {{"f", Sex::kFemale, "F"},
               {"M", Sex::kMale, "M"},
               {"x", Sex::kUnknown, " "},
               {"female", Sex::kUnknown, " "},
               {"1", Sex::kUnknown, " "}};
  for (const auto& c : cases) {
    in.sex = Sex::kUnknown;
    EnterItem(7, c.typed);
    EXPECT_FALSE(Run(AgeDataScreen));
    EXPECT_EQ(in.sex, c.stored) << c.typed;
    EXPECT_EQ(term.Text(kSexRow, kLetter, 1), c.shown) << c.typed;
  }
}

TEST_F(AgeDataSexTest, TheSpousesSexNeedsASpouse) {
  EnterItem(8, "F");
  EXPECT_FALSE(Run(AgeDataScreen));
  EXPECT_EQ(in.spouseSex, Sex::kUnknown);
  EnterItem(4, "60");
  EnterItem(8, "f");
  term.Press(Key::Enter);
  EXPECT_TRUE(Run(AgeDataScreen));
  EXPECT_EQ(in.spouseSex, Sex::kFemale);
  // Not married any more: the spouse's sex goes with the spouse's ages.
  EnterItem(4, "0");
  term.Press(Key::Enter);
  EXPECT_TRUE(Run(AgeDataScreen));
  EXPECT_EQ(in.spouseSex, Sex::kUnknown);
}

TEST_F(AgeDataSexTest, Under1994TheScreenKeepsItsSixRows) {
  UseRuleSet(s.plan, RuleSet::k1994);
  in.sex = Sex::kMale;
  // Down from the sixth row goes back to the return line.
  term.Press(Key::Down, 7);
  EXPECT_FALSE(Run(AgeDataScreen));
  EXPECT_FALSE(term.Find("F or M"));
  EXPECT_EQ(term.Text(kSexRow, kLetter, 1), " ");
  EXPECT_TRUE(Highlighted(7, 35));
}

}  // namespace
}  // namespace velmora
