#include "cli/record_working.h"

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cstdio>
#include <set>

#include "cli/record_person.h"
#include "plan/earnings_series.h"
#include "plan/rule_set.h"
#include "session/record_words.h"
#include "text/number_text.h"
#include "text/quoted_text.h"
#include "text/text_layout.h"

namespace velmora {
namespace {

constexpr int kParagraphWidth = 80;

// Cents as dollars with two decimals: "1,234.50".
std::string Money(int64_t cents) {
  char fraction[8];
  std::snprintf(fraction, sizeof fraction, ".%02" PRId64, cents % 100);
  return text::GroupedNumber(cents / 100) + fraction;
}

std::string Percent(int32_t tenths) {
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " %";
}

std::string Padded(const std::string& text, size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// What the working calls the person and the figures the record's years take.
struct Words {
  std::string benefitFrom;   // the opening words of the heading
  std::string futureName;    // what the years to come bring, as the heading names it
  std::string futureNote;    // the same beside a year
  std::string wagesNote;     // what the years from 62 not posted bring
  std::string benefitField;  // where the benefit goes
};

Words WordsOf(Person person, bool headed) {
  if (person == Person::kSpouse)
    return {"Your spouse's benefit", "the last year posted", "last year posted",
            "spouseEarnedIncome", "spouseOwnBenefit"};
  return {headed ? "Your benefit" : "The benefit", "futureEarnings", "futureEarnings",
          "earnedIncome", "monthlyBenefit"};
}

std::string SourceNote(const WorkedYear& y, const Words& words) {
  switch (y.source) {
    case EarningsSource::kPosted:
      return "";
    case EarningsSource::kFuture:
      return words.futureNote;
    case EarningsSource::kPlanWages:
      return words.wagesNote;
    case EarningsSource::kNotInRecord:
      return "not in record";
  }
  return "";
}

std::string FactorText(const WorkedYear& y) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7f", y.indexFactor);
  return text;
}

std::string AgeText(int months) {
  return AgeInWords(months / 12, months % 12);
}

class WorkingText {
 public:
  WorkingText(const PlanInputs& in, const PersonRecord& record, Person person, bool headed)
      : in_(in),
        record_(record.record),
        b_(record.working),
        name_(record.name),
        age_(in.*FieldsOf(person).age),
        planBirth_(in.*FieldsOf(person).birth),
        ageName_(FieldsOf(person).ageName),
        birthName_(FieldsOf(person).birthName),
        words_(WordsOf(person, headed)) {}

  std::string Text() {
    Heading();
    Years();
    Rows();
    Average();
    Formula();
    Adjustments();
    Estimates();
    return text_;
  }

 private:
  void Line(std::string line = "") {
    line.erase(line.find_last_not_of(' ') + 1);
    text_ += line + "\n";
  }

  void Heading() {
    Line(words_.benefitFrom + " from the earnings record " + text::EscapedText(name_));
    std::string born =
        "born in " + std::to_string(in_.currentYear - age_) + " (from " + ageName_ + ")";
    if (planBirth_) born = "born " + BirthDateText(*planBirth_) + " (from " + birthName_ + ")";
    if (record_.birth) born = "born " + BirthDateText(*record_.birth);
    Line("Rules of " + std::string(RuleSetDataOf(in_.rules).name) + "; " + born + ", age " +
         std::to_string(age_) + " in " + std::to_string(in_.currentYear) + ".");
    const std::string claimAge = std::to_string(b_.firstClaimAge);
    Line(claimAge + " in " + std::to_string(b_.eligibilityYear) + "; full retirement age " +
         AgeText(b_.fullRetirementMonths) + ".");
    const std::string year = std::to_string(b_.indexingYear);
    Line("Each year before " + year + " is indexed to the average wage index of " + year + ", " +
         Money(*AverageWageIndexCents().At(b_.indexingYear)) + ".");
    YearKinds();
    Line();
  }

  bool Holds(EarningsSource source) const {
    return std::any_of(b_.years.begin(), b_.years.end(),
                       [source](const WorkedYear& y) { return y.source == source; });
  }

  // What each kind of year among the rows brings, in the words of their notes.
  void YearKinds() {
    const std::string claimAge = std::to_string(b_.firstClaimAge);
    if (Holds(EarningsSource::kPosted)) Paragraph("Years posted: the earnings the record gives.");
    if (Holds(EarningsSource::kNotInRecord))
      Paragraph("Past years the record does not list (not in record): nothing earned.");
    if (Holds(EarningsSource::kFuture))
      Paragraph("Years before " + claimAge + " not posted, and those from " +
                std::to_string(in_.currentYear) + " on: $" +
                text::GroupedNumber(b_.futureEarnings) + " a year (" + words_.futureName + ").");
    if (Holds(EarningsSource::kPlanWages))
      Paragraph("Years from " + claimAge +
                " not posted, past or to come: the plan's wages of that age (" + words_.wagesNote +
                "), 0 where it has none.");
  }

  void Years() { Line("Year  Age      Earnings  Maximum     Factor       Indexed  Used"); }

  void Rows() {
    for (const WorkedYear& y : b_.years) {
      std::string line = std::to_string(y.year) + Padded(std::to_string(y.age), 5) +
                         Padded(Money(y.earningsCents), 14) +
                         Padded(text::GroupedNumber(y.taxableMaximum), 9) +
                         Padded(FactorText(y), 11) + Padded(Money(y.indexedCents), 14) +
                         (y.counted ? "    *" : "     ");
      const std::string note = SourceNote(y, words_);
      if (!note.empty()) line += "  " + note;
      Line(line);
    }
    SharedRows();
    LeftOutYears();
    Line();
  }

  // Years of the record outside those listed: before the first counted year, before the
  // year of birth, or from full retirement age on.
  void LeftOutYears() {
    const int firstCounted = b_.formula.firstCountedYear;
    const int first = b_.years.empty() ? firstCounted : b_.years.front().year;
    const int last = b_.years.empty() ? first - 1 : b_.years.back().year;
    std::string early, unborn, late;
    for (const RecordedYear& y : record_.years) {
      std::string& list = y.year < firstCounted ? early : y.year < first ? unborn : late;
      if (y.year < first || y.year > last)
        list += (list.empty() ? "" : ", ") + std::to_string(y.year);
    }
    if (!early.empty())
      Line("Not counted, before " + std::to_string(firstCounted) + ": " + early + ".");
    if (!unborn.empty())
      Line("Not counted, before the year of birth, " + std::to_string(first) + ": " + unborn + ".");
    if (!late.empty()) Line("Not counted, from full retirement age on: " + late + ".");
  }

  // A row of the file that gives the total of several years, once.
  void SharedRows() {
    std::set<int> told;
    for (const RecordedYear& y : record_.years) {
      if (y.rowFirstYear == y.rowLastYear || !y.cents || !told.insert(y.rowFirstYear).second)
        continue;
      const int count = y.rowLastYear - y.rowFirstYear + 1;
      Line("The record gives " + std::to_string(y.rowFirstYear) + " to " +
           std::to_string(y.rowLastYear) + " together, $" + Money(y.rowTotalCents) + ":");
      Line("  taken as equal earnings in each of those " + std::to_string(count) + " years.");
    }
  }

  void Average() {
    int counted = 0;
    for (const WorkedYear& y : b_.years) counted += y.counted ? 1 : 0;
    const int yearsCounted = b_.formula.yearsCounted;
    if (counted == yearsCounted)
      Line("The " + std::to_string(yearsCounted) + " highest years, marked *: $" +
           Money(b_.countedCents) + " in all.");
    else
      Line("All " + std::to_string(counted) + " years, marked * (the " +
           std::to_string(yearsCounted - counted) + " missing of " + std::to_string(yearsCounted) +
           " count as 0): $" + Money(b_.countedCents) + " in all.");
    Line("Average indexed monthly earnings (AIME): that / " + std::to_string(12 * yearsCounted) +
         ", rounded down: $" + text::GroupedNumber(b_.averageMonthlyEarnings) + ".");
  }

  void Formula() {
    const int64_t aime = b_.averageMonthlyEarnings;
    const int64_t first = b_.firstBendPoint, second = b_.secondBendPoint;
    Line("Bend points of " + std::to_string(b_.bendPointYear) + ": $" + text::GroupedNumber(first) +
         " and $" + text::GroupedNumber(second) + ".");
    const int64_t below = std::min(aime, first);
    const int64_t between = std::clamp<int64_t>(aime - first, 0, second - first);
    const int64_t above = std::max<int64_t>(aime - second, 0);
    const std::array<int64_t, 3> parts = {below, between, above};
    for (size_t i = 0; i < parts.size(); ++i) {
      const int percent = b_.formula.percents[i];
      Line("  " + std::to_string(percent) + " % of $" + text::GroupedNumber(parts[i]) + " = $" +
           Money(percent * parts[i]));
    }
    Line("Primary insurance amount (PIA): $" + Money(b_.formulaCents) +
         ", rounded down to the dime: $" + Money(b_.eligibilityBenefitCents) + ".");
  }

  void Adjustments() {
    for (const CostOfLivingStep& step : b_.adjustments)
      Line("Cost-of-living adjustment of December " + std::to_string(step.december) + ", " +
           Percent(step.tenthsOfPercent) + ": $" + Money(step.benefitCents) + ", to the dime.");
    Line("Monthly benefit at full retirement age (" + words_.benefitField + "): $" +
         text::GroupedNumber(b_.monthlyBenefit) + ".");
  }

  // The estimates in words, with why they differ; those the statement gives in another form
  // as it gives them.
  void Estimates() {
    if (record_.estimates.empty()) return;
    Line();
    const std::string stated = StatedEstimatesText(record_.estimates);
    if (!stated.empty()) Paragraph(stated + " " + std::string(kWhyEstimatesDiffer));
    bool headed = false;
    for (const StatedEstimate& e : record_.estimates) {
      if (e.years && e.dollars) continue;
      if (!headed) Line("The statement's other estimates, as it gives them:");
      headed = true;
      Line("  " + text::EscapedText(e.name) + ": " + text::EscapedText(e.figures));
    }
  }

  void Paragraph(const std::string& words) {
    for (const std::string& row : text::LayoutText(3, words, kParagraphWidth)) Line(row);
  }

  const PlanInputs& in_;
  const EarningsRecord& record_;
  const RecordBenefit& b_;
  const std::string& name_;
  int age_;
  std::optional<BirthDate> planBirth_;
  std::string ageName_;
  std::string birthName_;
  Words words_;
  std::string text_;
};

}  // namespace

std::string RecordWorkingText(const RecordStart& start) {
  const bool headed = start.spouse.has_value();
  std::string text;
  if (start.worker)
    text = WorkingText(start.plan.inputs, *start.worker, Person::kWorker, headed).Text();
  if (!start.spouse) return text;
  if (!text.empty()) text += "\n";
  return text + WorkingText(start.plan.inputs, *start.spouse, Person::kSpouse, headed).Text();
}

}  // namespace velmora
