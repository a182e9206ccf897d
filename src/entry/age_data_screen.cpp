#include "entry/age_data_screen.h"

#include <array>
#include <optional>
#include <string_view>

#include "entry/household_ages.h"
#include "entry/item_list.h"
#include "entry/screen_output.h"
#include "plan/benefit_law.h"
#include "plan/clock.h"
#include "plan/input_limits.h"
#include "plan/rounding.h"
#include "plan/rule_set.h"
#include "text/number_text.h"
#include "ui/entry_box.h"

namespace velmora {
namespace {

constexpr int16_t kWindow = 1;
constexpr int16_t kValueCol = 44;
// The typed text is echoed from here to the window's right edge.
constexpr int16_t kEchoCol = 45;
constexpr int16_t kEchoWidth = 75 - kEchoCol + 1;
constexpr ScreenArea kWindowArea{3, 4, 24, 75};
constexpr ScreenArea kReturnLine{7, 35, 7, 53};

enum AgeItem {
  kCurrentAge = 1,
  kRetirementAge,
  kLifeExpectancy,
  kSpouseAge,
  kSpouseRetirement,
  kSpouseLife,
  // Current law only: the sexes the odds weigh the lifetimes by, then each person's
  // date of birth and the month of a benefit already received.
  kSex,
  kSpouseSex,
  kBirthDate,
  kReceivingSince,
  kSpouseBirthDate,
  kSpouseReceivingSince
};

struct AgeRow {
  std::string_view label;
  int16_t PlanInputs::*field;
};

// Items 1 to 6, on window rows 6 to 11.
constexpr std::array<AgeRow, 6> kAgeRows{{
    {"Current Age, (ie/ 62, max. = 65)", &PlanInputs::currentAge},
    {"Retirement Age, (min.= 62, max. = 70)", &PlanInputs::retirementAge},
    {"Life Expectancy, (max of 99)", &PlanInputs::lifeExpectancy},
    {"Spouse's age, (Enter 0 if not married)", &PlanInputs::spouseAge},
    {"Spouse's Retirement Age,(min 62,max 70)", &PlanInputs::spouseRetirementAge},
    {"Spouse's Life Expectancy, (max of 99)", &PlanInputs::spouseLifeExpectancy},
}};

struct SexRow {
  std::string_view label;
  Sex PlanInputs::*field;
};

// Items 7 and 8, on window rows 12 and 13, under the rules of current law.
constexpr std::array<SexRow, 2> kSexRows{{
    {"Your sex, for the odds, (F or M)", &PlanInputs::sex},
    {"Spouse's sex, for the odds, (F or M)", &PlanInputs::spouseSex},
}};

// Under current law the rows of the ages say more, and four rows follow the sexes.
constexpr std::array<std::string_view, 12> kCurrentLawLabels{{
    "",  // the current age names the year
    "Start Age, years months, (ie/ 66 4)",
    "Life Expectancy, (max of 99)",
    "Spouse's age, (Enter 0 if not married)",
    "Spouse's Start Age, years months",
    "Spouse's Life Expectancy, (max of 99)",
    "Your sex, for the odds, (F or M)",
    "Spouse's sex, for the odds, (F or M)",
    "Your date of birth, (YYYY-MM-DD)",
    "Already receiving since, (YYYY-MM)",
    "Spouse's date of birth, (YYYY-MM-DD)",
    "Spouse receiving since, (YYYY-MM)",
}};

// The one letter a sex is shown and entered by; blank while unknown.
std::string_view SexLetter(Sex sex) {
  if (sex == Sex::kUnknown) return "";
  return sex == Sex::kFemale ? "F" : "M";
}

constexpr PlacedText kHeading{2, 15, "Enter your selected age data, in even years."};
constexpr PlacedText kCurrentLawHeading{2, 8,
                                        "Enter your age data in whole years, a start in years "
                                        "and months."};
constexpr std::array<PlacedText, 3> kTexts{{
    {3, 4, "(Decimals will not be used and will be dropped in subsequent screens.)"},
    {4, 33, "RETURN TO MAIN MENU"},
    {19, 5, " Locate item with arrow keys, press Enter to select it, Enter data"},
}};

int16_t RowOf(int item) {
  return static_cast<int16_t>(item + 5);
}

void Draw1994(ui::Kit& kit, const PlanInputs& in) {
  PrintAll(kit, std::array{kHeading});
  PrintAll(kit, kTexts);
  for (int item = 1; item <= 6; ++item) {
    const AgeRow& row = kAgeRows[item - 1];
    PrintAt(kit, RowOf(item), 4, row.label);
    PrintAt(kit, RowOf(item), kValueCol, text::NumberText(in.*row.field));
  }
}

std::string Dated(const std::optional<BirthDate>& birth) {
  return birth ? BirthDateText(*birth) : "";
}

std::string Monthly(const std::optional<Month>& month) {
  return month ? MonthText(*month) : "";
}

// A current age that a date of birth gives says so, lest it be taken for the age of today,
// which until the birthday is one less.
std::string AgeValue(int16_t age, const std::optional<BirthDate>& birth) {
  return text::NumberText(age) + (birth ? ", from the date of birth" : "");
}

// What the row of an item shows under current law, from the sign place on.
std::string CurrentLawValue(const Plan& plan, int item, const AgeEntryContext& at) {
  const PlanInputs& in = plan.inputs;
  switch (item) {
    case kCurrentAge:
      return AgeValue(in.currentAge, in.birthDate);
    case kSpouseAge:
      return AgeValue(in.spouseAge, in.spouseBirthDate);
    case kRetirementAge:
      return StartText(plan, Person::kWorker, at);
    case kSpouseRetirement:
      return StartText(plan, Person::kSpouse, at);
    case kSex:
    case kSpouseSex:
      return " " + std::string(SexLetter(in.*kSexRows[item - kSex].field));
    case kBirthDate:
      return " " + Dated(in.birthDate);
    case kReceivingSince:
      return " " + Monthly(in.started);
    case kSpouseBirthDate:
      return " " + Dated(in.spouseBirthDate);
    case kSpouseReceivingSince:
      return " " + Monthly(in.spouseStarted);
    default:
      return text::NumberText(in.*kAgeRows[item - 1].field);
  }
}

// Every value again after each entry: a date of birth moves the age, an age the start.
void ShowCurrentLawValues(ui::Kit& kit, const Plan& plan, const AgeEntryContext& at) {
  for (int item = kCurrentAge; item <= kSpouseReceivingSince; ++item)
    Overwrite(kit, RowOf(item), kValueCol, kEchoWidth + 1, kValueCol,
              CurrentLawValue(plan, item, at));
}

void DrawCurrentLaw(ui::Kit& kit, const Plan& plan, const AgeEntryContext& at) {
  PrintAll(kit, std::array{kCurrentLawHeading});
  PrintAll(kit, kTexts);
  PrintAt(kit, RowOf(kCurrentAge), 4,
          "Current Age, (the age you reach in " + std::to_string(at.law.currentYear) + ")");
  for (int item = kRetirementAge; item <= kSpouseReceivingSince; ++item)
    PrintAt(kit, RowOf(item), 4, kCurrentLawLabels[item - 1]);
  ShowCurrentLawValues(kit, plan, at);
}

void Highlight(ui::Kit& kit, int item) {
  const auto row = static_cast<int16_t>(item + 8);
  PaintHighlight(kit, kWindowArea, item == 0 ? kReturnLine : ScreenArea{row, 47, row, 48});
}

// An age is stored without its fraction, and the years it keeps must lie within the
// field's limits: 70.9 is kept as a retirement age of 70, and 61.5 is refused, since it
// would be a start at 61, which no one can make.
bool Kept(const InputLimit& limit, double v) {
  return Within(limit, TruncateTowardZero(v));
}

// The tests against the other ages are made on the number as typed. A current age must
// also be typed above the least one kept: 19.5 is kept as 19, 19 itself is refused.
bool Accepts(const PlanInputs& in, int item, double v) {
  const InputLimits& limits = kInputLimits;
  switch (item) {
    case kCurrentAge:
      return v > limits.currentAge.low && Kept(limits.currentAge, v);
    case kRetirementAge:
      return Kept(limits.retirementAge, v) && v >= in.currentAge && v < in.lifeExpectancy;
    case kLifeExpectancy:
      return v > in.currentAge && v > in.retirementAge && Kept(limits.lifeExpectancy, v);
    case kSpouseAge:
      return v <= in.spouseRetirementAge && v < in.spouseLifeExpectancy;
    case kSpouseRetirement:
      return in.spouseAge > 0 && v >= in.spouseAge && Kept(limits.spouseRetirementAge, v) &&
             v < in.spouseLifeExpectancy;
    case kSpouseLife:
      return in.spouseAge > 0 && v > in.spouseAge && v > in.spouseRetirementAge &&
             Kept(limits.spouseLifeExpectancy, v);
    default:
      return false;
  }
}

// Only called once Accepts has held, so v lies between 19 and 99.
int16_t WholeYears(double v) {
  return static_cast<int16_t>(TruncateTowardZero(v));
}

// The other ages follow a new current age so that none falls below it.
void FollowCurrentAge(PlanInputs& in) {
  if (in.currentAge >= in.retirementAge) in.retirementAge = in.currentAge;
  if (in.currentAge >= in.lifeExpectancy)
    in.lifeExpectancy = static_cast<int16_t>(in.currentAge + 1);
  if (in.spouseAge > 0) in.ageDifference = static_cast<int16_t>(in.currentAge - in.spouseAge);
}

// What the row of the item shows after the entry, or nothing when it was ignored.
std::optional<std::string_view> EnterAge(PlanInputs& in, int item, double v,
                                         std::string_view typed) {
  if (item == kSpouseAge) {
    const InputLimits& limits = kInputLimits;
    if (v < limits.spouseAge.low) {
      RecordNotMarried(in);
      return "0";
    }
    // The spouse's other two ages get the latest of each even when the age itself is
    // then ignored; leaving the screen clears them again for a worker still single.
    GiveSpouseDefaults(in);
  }
  if (!Accepts(in, item, v)) return std::nullopt;
  in.*kAgeRows[item - 1].field = WholeYears(v);
  if (item == kCurrentAge) FollowCurrentAge(in);
  if (item == kSpouseAge) in.ageDifference = static_cast<int16_t>(in.currentAge - in.spouseAge);
  return typed;
}

// F or M, in either case, is taken; anything else is ignored like an age out of range.
// The spouse's sex needs a spouse.
std::optional<std::string_view> EnterSex(PlanInputs& in, int item, std::string_view typed) {
  if (item == kSpouseSex && in.spouseAge <= 0) return std::nullopt;
  Sex sex = Sex::kUnknown;
  if (typed == "F" || typed == "f") sex = Sex::kFemale;
  if (typed == "M" || typed == "m") sex = Sex::kMale;
  if (sex == Sex::kUnknown) return std::nullopt;
  in.*kSexRows[item - kSex].field = sex;
  return SexLetter(sex);
}

// The entries of current law, with the message of a refusal; the life expectancies and
// the sexes follow the rules of the 1994 screen.
AgeMessage EnterCurrentLaw(PlanInputs& in, int item, std::string_view typed,
                           const AgeEntryContext& at) {
  switch (item) {
    case kCurrentAge:
      return EnterHouseholdAge(in, Person::kWorker, text::ReadNumber(typed), at);
    case kSpouseAge:
      return EnterHouseholdAge(in, Person::kSpouse, text::ReadNumber(typed), at);
    case kRetirementAge:
      return EnterStart(in, Person::kWorker, typed, at);
    case kSpouseRetirement:
      return EnterStart(in, Person::kSpouse, typed, at);
    case kBirthDate:
      return EnterBirthDate(in, Person::kWorker, typed, at);
    case kSpouseBirthDate:
      return EnterBirthDate(in, Person::kSpouse, typed, at);
    case kReceivingSince:
      return EnterReceivingSince(in, Person::kWorker, typed, at);
    case kSpouseReceivingSince:
      return EnterReceivingSince(in, Person::kSpouse, typed, at);
    case kSex:
    case kSpouseSex:
      EnterSex(in, item, typed);
      return std::nullopt;
    default:
      EnterAge(in, item, text::ReadNumber(typed), typed);
      return std::nullopt;
  }
}

// A refusal is told in a box that waits for Enter.
void ShowRefusal(ui::Kit& kit, const std::string& message) {
  kit.AlertBox(3, message, 10, 8, 15, 72, "OK", "", "");
}

void EnterCurrentLawItem(Session& s, int item, const AgeEntryContext& at) {
  // The entry box stands over the heading, so that no row is hidden while it is typed.
  const std::string typed = ui::ReadEntryText(s.kit, 5, 6, 67, kIfCorrectPrompt);
  if (typed.empty()) return;
  const AgeMessage refusal = EnterCurrentLaw(s.plan.inputs, item, typed, at);
  // A worker who is single has no spouse's wages: none count, and none are kept.
  if (s.plan.inputs.spouseAge == 0) s.plan.tables.spouseEarnedIncome.fill(0);
  ShowCurrentLawValues(s.kit, s.plan, at);
  if (refusal) ShowRefusal(s.kit, *refusal);
  KeepPlan(s);
}

void EnterItem(Session& s, int item) {
  const std::string typed = ui::ReadEntryText(s.kit, 17, 18, 67, kIfCorrectPrompt);
  if (typed.empty()) return;
  PlanInputs& in = s.plan.inputs;
  const auto shown =
      item >= kSex ? EnterSex(in, item, typed) : EnterAge(in, item, text::ReadNumber(typed), typed);
  if (shown) Overwrite(s.kit, RowOf(item), kEchoCol, kEchoWidth, kEchoCol, *shown);
  KeepPlan(s);
}

}  // namespace

void AgeDataScreen(Session& s) {
  OpenInputWindow(s.kit, kWindow, 4, 3, 23, 77, 0, 0, "Age/Spouse Data");
  const BenefitLaw* law = RuleSetDataOf(s.plan.inputs.rules).currentBenefitLaw;
  if (law == nullptr) {
    Draw1994(s.kit, s.plan.inputs);
    RunItemList(s.kit,
                ItemList{kSpouseLife, std::nullopt, [&](int item) { Highlight(s.kit, item); },
                         [&](int item) { EnterItem(s, item); }});
  } else {
    const AgeEntryContext at{*law, ClockOfRun()};
    DrawCurrentLaw(s.kit, s.plan, at);
    RunItemList(s.kit, ItemList{kSpouseReceivingSince, std::nullopt,
                                [&](int item) { Highlight(s.kit, item); },
                                [&](int item) { EnterCurrentLawItem(s, item, at); }});
  }
  CloseInputWindow(s.kit, kWindow);
  PlanInputs& in = s.plan.inputs;
  if (in.spouseAge == 0) {
    in.spouseRetirementAge = in.spouseLifeExpectancy = 0;
    in.spouseSex = Sex::kUnknown;
  }
}

}  // namespace velmora
