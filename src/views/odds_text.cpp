#include "views/odds_text.h"

#include <cmath>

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

std::string StartLine(int16_t start, const OddsEntry& entry, bool best) {
  std::string line = Printed("%5d%22s%c%8s%9s   %s", start, DollarText(entry.expected).c_str(),
                             best ? '*' : ' ', Percent(entry.chanceAhead).c_str(),
                             Percent(entry.chanceBehind).c_str(), ReachText(entry).c_str());
  while (line.ends_with(' ')) line.pop_back();
  return line + "\n";
}

constexpr const char* kStartTableHeading =
    "Start   Expected difference    Chance   Chance   Chance to reach\n"
    "  age    with interest, $       ahead   behind   the crossover age\n";

std::string SingleTable(const Odds& odds, int width) {
  std::string text =
      Wrapped(
          "By start age: the accumulated difference with interest at the last age of the "
          "comparison against " +
              BaseCaseCaption(odds.inputs) +
              ", weighted by the chance of each lifetime; the chances that it is ahead or "
              "behind; the crossover age with your own life expectancy and the chance to be "
              "alive then. * marks the best start.",
          width) +
      "\n" + kStartTableHeading;
  for (size_t i = 0; i < odds.entries.size(); ++i)
    text += StartLine(odds.entries[i].starts.worker, odds.entries[i], i == odds.best);
  return text;
}

// An expected value in thousands, with one decimal where it fits the cell.
std::string ThousandsText(double dollars) {
  std::string text = Printed("%.1f", dollars / 1000);
  if (text.size() > 6) text = Printed("%.0f", dollars / 1000);
  if (text == "-0.0" || text == "-0") text.erase(0, 1);
  return text;
}

std::string PairTable(const Odds& odds, int width) {
  const int16_t firstSpouseStart = odds.entries.front().starts.spouse;
  const int16_t lastSpouseStart = odds.entries.back().starts.spouse;
  std::string text =
      Wrapped("Expected accumulated difference with interest, in thousands of dollars, against " +
                  BaseCaseCaption(odds.inputs) +
                  ", by your start age (rows) and your spouse's (columns); * marks the best pair.",
              width) +
      "\n  You";
  for (int16_t t = firstSpouseStart; t <= lastSpouseStart; ++t) text += Printed("%7d ", t);
  while (text.ends_with(' ')) text.pop_back();
  text += "\n";
  for (size_t i = 0; i < odds.entries.size(); ++i) {
    const OddsEntry& entry = odds.entries[i];
    if (entry.starts.spouse == firstSpouseStart) text += Printed("%5d", entry.starts.worker);
    text += Printed("%7s%c", ThousandsText(entry.expected).c_str(), i == odds.best ? '*' : ' ');
    if (entry.starts.spouse == lastSpouseStart) {
      while (text.ends_with(' ')) text.pop_back();
      text += "\n";
    }
  }
  return text;
}

std::string SpouseTable(const Odds& odds, int width) {
  const int16_t workerStart = odds.entries[odds.best].starts.worker;
  std::string text =
      "\n" +
      Wrapped("Your spouse's start, with yours at " + std::to_string(workerStart) +
                  ": the same figures in dollars, the chances, and the crossover age "
                  "of your start with your own life expectancies and the chance that "
                  "one of you is alive then.",
              width) +
      "\n" + kStartTableHeading;
  for (size_t i = 0; i < odds.entries.size(); ++i) {
    const OddsEntry& entry = odds.entries[i];
    if (entry.starts.worker == workerStart)
      text += StartLine(entry.starts.spouse, entry, i == odds.best);
  }
  return text;
}

}  // namespace

std::string OddsReading(const Odds& odds) {
  const OddsEntry& best = odds.entries[odds.best];
  std::string text = "On the odds, start at " + std::to_string(best.starts.worker);
  if (odds.spouse) text += " with your spouse at " + std::to_string(best.starts.spouse);
  const PlanInputs& in = odds.inputs;
  const bool isBaseCase = best.starts.worker == in.normalRetirementAge &&
                          (!odds.spouse || best.starts.spouse == in.spouseNormalRetirementAge);
  if (isBaseCase) return text + ": the BASE CASE itself, as no other start is worth more.";
  if (best.chanceAhead + best.chanceBehind == 0)
    return text + ": no different from the BASE CASE in any lifetime.";
  text += ": " + DollarText(std::fabs(best.expected)) +
          (best.expected < 0 ? " behind" : " ahead of") + " the BASE CASE, ahead in " +
          Percent(best.chanceAhead) + " of lifetimes.";
  return text;
}

std::string OddsText(const Odds& odds, int width) {
  const std::string tables =
      odds.spouse ? PairTable(odds, width) + SpouseTable(odds, width) : SingleTable(odds, width);
  return Heading(odds, width) + AliveTable(odds) + tables + "\n" +
         Wrapped(OddsReading(odds), width) + "\n" +
         Wrapped(
             "What the odds mean: a life table gives, for every age, the chance of dying "
             "within the year, and so the chance of each last year of life from now to 119. "
             "The expected difference is the average over all those lifetimes, each counted by "
             "its chance: the figure to go by when nobody knows how long they will live. Half "
             "of all people outlive their life expectancy, so a long life is as likely as a "
             "short one.",
             width);
}

std::string OddsCsv(const Odds& odds) {
  std::string text = "startAge,spouseStartAge,expected,chanceAhead,chanceBehind,best\n";
  for (size_t i = 0; i < odds.entries.size(); ++i) {
    const OddsEntry& entry = odds.entries[i];
    const double expected = std::round(entry.expected);
    text += std::to_string(entry.starts.worker) + "," +
            (odds.spouse ? std::to_string(entry.starts.spouse) : "") + "," +
            Printed("%.0f", expected == 0 ? 0.0 : expected) + "," +
            Printed("%.1f", 100 * entry.chanceAhead) + "," +
            Printed("%.1f", 100 * entry.chanceBehind) + "," + (i == odds.best ? "1" : "0") + "\n";
  }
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
