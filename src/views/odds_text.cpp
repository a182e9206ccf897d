#include "views/odds_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "views/odds_reading.h"
#include "views/plan_caption.h"
#include "views/view_text.h"

namespace velmora {
namespace {

// A chance as a whole percent, as the text shows it.
std::string Percent(double chance) {
  return Printed("%.0f %%", 100 * chance);
}

std::string Heading(const Odds& odds, int width) {
  const PlanInputs& in = odds.inputs;
  std::string persons =
      std::string("You: ") + SexName(in.sex) + ", " + std::to_string(in.currentAge);
  if (odds.spouse)
    persons += std::string("; your spouse: ") + SexName(in.spouseSex) + ", " +
               std::to_string(in.spouseAge);
  persons += "; health adjustment " + Printed("%g", in.mortality) +
             (in.mortality == 1 ? " (the table as it is)." : " (times every chance of dying).");
  return "Velmora odds, " + RuleSetCaption(in.rules) + ", " + odds.table->name + "\n" +
         Wrapped(std::string("Source of the life table: the ") + odds.table->source + ".", width) +
         Wrapped("Plan: " + KeyInputs(in) + ".", width) + Wrapped(persons, width) + "\n";
}

std::string AliveLine(const std::string& who, const LifetimeOdds& person) {
  std::string line = Printed("  %-22s", who.c_str());
  for (const int age : kAliveAges) line += Printed("%7s", Percent(person.AliveAt(age)).c_str());
  return line + "\n";
}

std::string AliveTable(const Odds& odds) {
  std::string text = Printed("%-24s", "Chance to be alive at");
  for (const int age : kAliveAges) text += Printed("%7d", age);
  text += "\n" + AliveLine("you", odds.worker);
  if (odds.spouse) text += AliveLine("your spouse", *odds.spouse);
  return text + "\n";
}

std::string ReachText(const OddsEntry& entry) {
  if (!entry.crossoverAge) return "";
  return Printed("%d: %s", *entry.crossoverAge, Percent(entry.chanceToReach).c_str());
}

std::string RateText(const PlanInputs& in) {
  return Printed("%g %%", static_cast<double>(in.interestRate));
}

// The text with the places of its figures.
class LayoutBuilder {
 public:
  LayoutBuilder(const Odds& odds, OddsMarks marks) : odds_(odds), marks_(marks) {}

  void Add(const std::string& text) { layout_.text += text; }
  void Add(const std::string& text, Closeness closeness) {
    const std::string& all = layout_.text;
    const size_t lineEnd = all.rfind('\n');
    const size_t column = lineEnd == std::string::npos ? all.size() : all.size() - lineEnd - 1;
    layout_.cells.push_back({static_cast<size_t>(std::count(all.begin(), all.end(), '\n')),
                             static_cast<int>(column), static_cast<int>(text.size()), closeness});
    layout_.text += text;
  }
  // The figure of entries[i] right-aligned in width columns, with its mark after it.
  void AddFigure(size_t i, const std::string& figure, int width) {
    Add(std::string(static_cast<size_t>(std::max(0, width - static_cast<int>(figure.size()))),
                    ' '));
    const Closeness closeness = CellCloseness(i);
    Add(figure + Mark(i, closeness), closeness);
  }
  const Odds& odds() const { return odds_; }
  OddsMarks marks() const { return marks_; }
  void TrimLine() {
    while (layout_.text.ends_with(' ')) layout_.text.pop_back();
  }
  OddsLayout Take() { return std::move(layout_); }

 private:
  // Only one start is the best, though another may tie with it.
  Closeness CellCloseness(size_t i) const {
    const Closeness closeness = ClosenessOf(odds_, odds_.entries[i].expected);
    if (i == odds_.best) return Closeness::kBest;
    return closeness == Closeness::kBest ? Closeness::kWithin5 : closeness;
  }
  char Mark(size_t i, Closeness closeness) const {
    if (i == odds_.best) return '*';
    if (marks_ != OddsMarks::kCloseness) return ' ';
    return closeness == Closeness::kWithin5 ? '+' : closeness == Closeness::kWithin25 ? '~' : ' ';
  }

  const Odds& odds_;
  OddsMarks marks_;
  OddsLayout layout_;
};

void AddStartLine(LayoutBuilder& out, int16_t start, size_t i) {
  const OddsEntry& entry = out.odds().entries[i];
  out.Add(Printed("%5d", start));
  out.AddFigure(i, DollarText(entry.expected), 22);
  out.Add(Printed("%8s%9s   %s", Percent(entry.chanceAhead).c_str(),
                  Percent(entry.chanceBehind).c_str(), ReachText(entry).c_str()));
  out.TrimLine();
  out.Add("\n");
}

constexpr const char* kStartTableHeading =
    "Start   Expected value today   Chance   Chance   Chance to reach\n"
    "  age    in today's dollars     ahead   behind   the crossover age\n";

// "today's dollars at the plan's interest rate of 3 %, of the yearly differences
// against the BASE CASE, ..."
std::string PresentValueWords(const PlanInputs& in) {
  return "today's dollars at the plan's interest rate of " + RateText(in) +
         ", of the yearly differences against " + BaseCaseCaption(in);
}

void AddSingleTable(LayoutBuilder& out, int width) {
  out.Add(Wrapped("By start age: the present value today, in " +
                      PresentValueWords(out.odds().inputs) +
                      ", weighted by the chance of each lifetime; the chances that it is ahead "
                      "or behind; the crossover age with your own life expectancy and the "
                      "chance to be alive then. * marks the best start.",
                  width) +
          "\n" + kStartTableHeading);
  const std::vector<OddsEntry>& entries = out.odds().entries;
  for (size_t i = 0; i < entries.size(); ++i) AddStartLine(out, entries[i].starts.worker, i);
}

// An expected value in thousands, with one decimal where it fits the cell.
std::string ThousandsText(double dollars) {
  std::string text = Printed("%.1f", dollars / 1000);
  if (text.size() > 6) text = Printed("%.0f", dollars / 1000);
  if (text == "-0.0" || text == "-0") text.erase(0, 1);
  return text;
}

void AddPairTable(LayoutBuilder& out, int width) {
  const std::vector<OddsEntry>& entries = out.odds().entries;
  const int16_t firstSpouseStart = entries.front().starts.spouse;
  const int16_t lastSpouseStart = entries.back().starts.spouse;
  out.Add(Wrapped("Expected present value today, in thousands of " +
                      PresentValueWords(out.odds().inputs) +
                      ", by your start age (rows) and your spouse's (columns); * marks the best "
                      "pair.",
                  width) +
          "\n  You");
  for (int16_t t = firstSpouseStart; t <= lastSpouseStart; ++t) out.Add(Printed("%7d ", t));
  out.TrimLine();
  out.Add("\n");
  for (size_t i = 0; i < entries.size(); ++i) {
    const OddsEntry& entry = entries[i];
    if (entry.starts.spouse == firstSpouseStart) out.Add(Printed("%5d", entry.starts.worker));
    out.AddFigure(i, ThousandsText(entry.expected), 7);
    if (entry.starts.spouse == lastSpouseStart) {
      out.TrimLine();
      out.Add("\n");
    }
  }
}

void AddSpouseTable(LayoutBuilder& out, int width) {
  const Odds& odds = out.odds();
  const int16_t workerStart = odds.entries[odds.best].starts.worker;
  out.Add("\n" +
          Wrapped("Your spouse's start, with yours at " + std::to_string(workerStart) +
                      ": the same figures in dollars, the chances, and the crossover age "
                      "of your start with your own life expectancies and the chance that "
                      "one of you is alive then.",
                  width) +
          "\n" + kStartTableHeading);
  for (size_t i = 0; i < odds.entries.size(); ++i)
    if (odds.entries[i].starts.worker == workerStart)
      AddStartLine(out, odds.entries[i].starts.spouse, i);
}

std::string SpreadText(const Odds& odds) {
  double worst = odds.entries[odds.best].expected;
  for (const OddsEntry& entry : odds.entries) worst = std::min(worst, entry.expected);
  return DollarText(odds.entries[odds.best].expected - worst);
}

void AddLegend(LayoutBuilder& out, int width) {
  const std::string spread =
      "the spread from the best start to the worst (" + SpreadText(out.odds()) + ")";
  if (out.marks() == OddsMarks::kCloseness) {
    out.Add("\n" + Wrapped("* marks the best start, + one within 5 % and ~ one within 25 % of " +
                               spread + ".",
                           width));
    return;
  }
  out.Add("\n" +
          Wrapped("Colours: how far a start falls short of the best, as a share of " + spread + ":",
                  width));
  const std::pair<const char*, Closeness> samples[] = {{" best ", Closeness::kBest},
                                                       {" within 5 % ", Closeness::kWithin5},
                                                       {" within 25 % ", Closeness::kWithin25},
                                                       {" farther ", Closeness::kFarther}};
  for (const auto& [words, closeness] : samples) {
    out.Add("  ");
    out.Add(words, closeness);
  }
  out.Add("\n");
}

}  // namespace

Closeness ClosenessOf(const Odds& odds, double expected) {
  const double best = odds.entries[odds.best].expected;
  double worst = best;
  for (const OddsEntry& entry : odds.entries) worst = std::min(worst, entry.expected);
  if (expected >= best) return Closeness::kBest;
  const double shortfall = (best - expected) / (best - worst);
  if (shortfall <= 0.05) return Closeness::kWithin5;
  if (shortfall <= 0.25) return Closeness::kWithin25;
  return Closeness::kFarther;
}

OddsLayout OddsTextLayout(const Odds& odds, int width, OddsMarks marks) {
  LayoutBuilder out(odds, marks);
  out.Add(Heading(odds, width) + AliveTable(odds));
  if (odds.spouse) {
    AddPairTable(out, width);
  } else {
    AddSingleTable(out, width);
  }
  if (marks != OddsMarks::kBest) AddLegend(out, width);
  if (odds.spouse) AddSpouseTable(out, width);
  for (const std::string& sentence : FullReading(odds)) out.Add("\n" + Wrapped(sentence, width));
  out.Add("\n" +
          Wrapped("What the odds mean: a life table gives, for every age, the chance of dying "
                  "within the year, and so the chance of each last year of life from now to "
                  "119. The expected value is the average over all those lifetimes, each "
                  "counted by its chance: the figure to go by when nobody knows how long they "
                  "will live. Half of all people outlive their life expectancy, so a long life "
                  "is as likely as a short one. Each year's difference counts as its present "
                  "value: a dollar n years from now is worth 1 / (1 + " +
                      RateText(odds.inputs) + ")^n of a dollar today.",
                  width));
  return out.Take();
}

std::string OddsText(const Odds& odds, int width) {
  return OddsTextLayout(odds, width, OddsMarks::kBest).text;
}

namespace {

std::string CsvExpected(double expected) {
  const double dollars = std::round(expected);
  return Printed("%.0f", dollars == 0 ? 0.0 : dollars);
}

std::string CsvLine(const MonthOddsEntry& entry, bool couple, bool best) {
  const MonthStarts& s = entry.starts;
  return std::to_string(s.workerYears) + "," + std::to_string(s.workerMonths) + "," +
         (couple ? std::to_string(s.spouseYears) + "," + std::to_string(s.spouseMonths) : ",") +
         "," + CsvExpected(entry.expected) + "," + Printed("%.1f", 100 * entry.chanceAhead) + "," +
         Printed("%.1f", 100 * entry.chanceBehind) + "," + (best ? "1" : "0") + "\n";
}

}  // namespace

std::string OddsCsv(const Odds& odds) {
  const ReadStarts read = StartsToRead(odds);
  std::string text =
      "startAge,startMonths,spouseStartAge,spouseStartMonths,expected,chanceAhead,chanceBehind,"
      "best\n";
  for (size_t i = 0; i < read.starts.size(); ++i)
    text += CsvLine(read.starts[i], odds.spouse.has_value(), i == read.best);
  return text;
}

std::string OddsOutOfRangeMessage(const OddsOutOfRange& where) {
  const bool married = where.starts.spouse > 0;
  std::string text = "the odds: " + FigureOutOfRangeMessage(where.lives.figure) +
                     " with a start at " + std::to_string(where.starts.worker);
  if (married) text += " and the spouse's at " + std::to_string(where.starts.spouse);
  text += ", a life to " + std::to_string(where.lives.life);
  if (married) text += " and the spouse's to " + std::to_string(where.lives.spouseLife);
  return text;
}

}  // namespace velmora
