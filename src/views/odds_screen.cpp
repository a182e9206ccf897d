#include "views/odds_screen.h"

#include <array>
#include <optional>

#include "results/figure_range.h"
#include "session/main_screen.h"
#include "views/odds_text.h"
#include "views/text_window.h"
#include "views/view_text.h"

namespace velmora {
namespace {

bool SexesKnown(const PlanInputs& in) {
  return in.sex != Sex::kUnknown && (in.spouseAge <= 0 || in.spouseSex != Sex::kUnknown);
}

// The health adjustments + and - step through; a plan file may hold any other.
constexpr std::array<double, 9> kMortalitySteps = {0.25, 0.5, 0.75, 1, 1.25, 1.5, 2, 3, 4};

std::optional<double> NextMortality(double now, bool up) {
  if (up) {
    for (const double step : kMortalitySteps)
      if (step > now + 1e-9) return step;
  } else {
    for (auto it = kMortalitySteps.rbegin(); it != kMortalitySteps.rend(); ++it)
      if (*it < now - 1e-9) return *it;
  }
  return std::nullopt;
}

// Changes the choice a key names; false when the key names none, or the choice is at
// its end already.
bool ChangeChoice(PlanInputs& in, char key) {
  if (key == 't' || key == 'T') {
    in.lifeTable =
        in.lifeTable == LifeTableKind::kCohort ? LifeTableKind::kPeriod : LifeTableKind::kCohort;
    return true;
  }
  if (key != '+' && key != '-') return false;
  const std::optional<double> next = NextMortality(in.mortality, key == '+');
  if (!next) return false;
  in.mortality = *next;
  return true;
}

std::string SettingsLine(const PlanInputs& in) {
  const char* table =
      in.lifeTable == LifeTableKind::kCohort ? "cohort, by year of birth" : "period, of 2023";
  return std::string("T life table: ") + table +
         "    + - health adjustment: " + Printed("%g", in.mortality);
}

uint8_t ClosenessColour(Closeness closeness) {
  switch (closeness) {
    case Closeness::kBest:
      return ui::MakeAttribute(15, 2);
    case Closeness::kWithin5:
      return ui::MakeAttribute(0, 3);
    case Closeness::kWithin25:
      return ui::MakeAttribute(0, 6);
    case Closeness::kFarther:
      break;
  }
  return ui::MakeAttribute(0, 7);
}

TextPage OddsPage(const Odds& odds, bool colours) {
  const OddsLayout layout =
      OddsTextLayout(odds, kTextWindowWidth, colours ? OddsMarks::kColours : OddsMarks::kCloseness);
  TextPage page{TextLines(layout.text), {}, SettingsLine(odds.inputs)};
  if (colours)
    for (const OddsCell& cell : layout.cells)
      page.paints.push_back({cell.line, cell.column, cell.width, ClosenessColour(cell.closeness)});
  return page;
}

struct OddsWindow {
  Session& s;
  const OddsComputation& compute;
  const SearchProgress::Clock& clock;

  // The odds, or nothing when a figure is out of range.
  std::optional<Odds> Computed() const {
    SearchProgress progress(s.kit, clock);
    Odds odds = compute(s.plan, progress.Callback());
    if (odds.outOfRange) return std::nullopt;
    return odds;
  }
  bool Colours() const { return s.colorMode == -1 && s.kit.ShowsColours(); }

  // The page after a key that changes a choice; the choice goes back when its odds have a
  // figure out of range.
  std::optional<TextPage> AfterKey(char key) const {
    const PlanInputs before = s.plan.inputs;
    if (!ChangeChoice(s.plan.inputs, key)) return std::nullopt;
    const std::optional<Odds> odds = Computed();
    if (!odds) {
      s.plan.inputs = before;
      s.kit.AlertBox(4, "||These choices give figures too large to compute.|", 9, 10, 15, 70, "",
                     "", "");
      return std::nullopt;
    }
    KeepPlan(s);
    return OddsPage(*odds, Colours());
  }
};

}  // namespace

void ShowOdds(Session& s) {
  ShowOddsWith(
      s, [](const Plan& plan, const OddsProgress& progress) { return ComputeOdds(plan, progress); },
      SteadySeconds);
}

void ShowOddsWith(Session& s, const OddsComputation& compute, const SearchProgress::Clock& clock) {
  if (!SexesKnown(s.plan.inputs)) {
    s.kit.AlertBox(4,
                   "||Enter your sex (and your spouse's) on the Age Data screen to see the "
                   "odds.|",
                   9, 2, 15, 79, "", "", "");
    RedrawMainScreen(s);
    return;
  }
  const OddsWindow window{s, compute, clock};
  const std::optional<Odds> odds = window.Computed();
  if (!odds) {
    ShowFiguresOutOfRange(s);
    return;
  }
  ShowTextWindow(s.kit, "ODDS", OddsPage(*odds, window.Colours()),
                 [&window](char key) { return window.AfterKey(key); });
}

}  // namespace velmora
