#include "entry/age_data_screen.h"

#include <array>
#include <optional>
#include <string_view>

#include "entry/item_list.h"
#include "entry/screen_output.h"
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
  // Current law only: the sexes the odds weigh the lifetimes by.
  kSex,
  kSpouseSex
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

bool AsksForSex(const PlanInputs& in) {
  return RuleSetDataOf(in.rules).currentBenefitLaw != nullptr;
}

// The one letter a sex is shown and entered by; blank while unknown.
std::string_view SexLetter(Sex sex) {
  if (sex == Sex::kUnknown) return "";
  return sex == Sex::kFemale ? "F" : "M";
}

constexpr std::array<PlacedText, 4> kTexts{{
    {2, 15, "Enter your selected age data, in even years."},
    {3, 4, "(Decimals will not be used and will be dropped in subsequent screens.)"},
    {4, 33, "RETURN TO MAIN MENU"},
    {19, 5, " Locate item with arrow keys, press Enter to select it, Enter data"},
}};

int16_t RowOf(int item) {
  return static_cast<int16_t>(item + 5);
}

void Draw(ui::Kit& kit, const PlanInputs& in) {
  PrintAll(kit, kTexts);
  for (int item = 1; item <= 6; ++item) {
    const AgeRow& row = kAgeRows[item - 1];
    PrintAt(kit, RowOf(item), 4, row.label);
    PrintAt(kit, RowOf(item), kValueCol, text::NumberText(in.*row.field));
  }
  if (!AsksForSex(in)) return;
  for (int item = kSex; item <= kSpouseSex; ++item) {
    const SexRow& row = kSexRows[item - kSex];
    PrintAt(kit, RowOf(item), 4, row.label);
    PrintAt(kit, RowOf(item), kEchoCol, SexLetter(in.*row.field));
  }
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

// The spouse's own benefit goes with the spouse.
void RecordNotMarried(PlanInputs& in) {
  in.spouseAge = in.spouseRetirementAge = in.spouseLifeExpectancy = in.ageDifference = 0;
  in.spouseOwnBenefit = 0;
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
    if (in.spouseRetirementAge == 0)
      in.spouseRetirementAge = WholeYears(limits.spouseRetirementAge.high);
    if (in.spouseLifeExpectancy == 0)
      in.spouseLifeExpectancy = WholeYears(limits.spouseLifeExpectancy.high);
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
  Draw(s.kit, s.plan.inputs);
  const int lastItem = AsksForSex(s.plan.inputs) ? kSpouseSex : kSpouseLife;
  RunItemList(s.kit, ItemList{lastItem, std::nullopt, [&](int item) { Highlight(s.kit, item); },
                              [&](int item) { EnterItem(s, item); }});
  CloseInputWindow(s.kit, kWindow);
  PlanInputs& in = s.plan.inputs;
  if (in.spouseAge == 0) {
    in.spouseRetirementAge = in.spouseLifeExpectancy = 0;
    in.spouseSex = Sex::kUnknown;
  }
}

}  // namespace velmora
