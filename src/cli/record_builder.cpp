#include "cli/record_builder.h"

#include "text/quoted_text.h"

namespace velmora {
namespace {

constexpr int kLastYearWritten = 9999;
constexpr int64_t kLargestCents = 99999999999;

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::string ShownText(std::string_view text) {
  if (text.size() <= kLongestShown) return text::QuotedText(text);
  return text::QuotedText(text.substr(0, kLongestShown)) + "...";
}

std::optional<int> RecordYear(std::string_view text) {
  if (text.size() != 4 || !AllDigits(text)) return std::nullopt;
  const int year = std::stoi(std::string(text));
  if (year < kFirstRecordYear || year > kLastYearWritten) return std::nullopt;
  return year;
}

std::optional<int64_t> RecordAmount(std::string_view text, int line, const std::string& what) {
  if (text == "-1") return std::nullopt;
  const std::string shown = ShownText(text);
  if (text.starts_with("-"))
    throw RecordRefusal{line, what,
                        "must not be negative (-1 marks a year not yet posted), not " + shown};
  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view cents = point == std::string_view::npos ? "" : text.substr(point + 1);
  const bool plain = AllDigits(whole) && whole.size() <= 9 && cents.size() <= 2 &&
                     (point == std::string_view::npos || AllDigits(cents));
  if (!plain)
    throw RecordRefusal{line, what, "must be dollars such as 52000 or 52000.50, not " + shown};
  int64_t amount = std::stoll(std::string(whole)) * 100;
  if (!cents.empty()) amount += std::stoll(std::string(cents)) * (cents.size() == 1 ? 10 : 1);
  if (amount > kLargestCents) throw RecordRefusal{line, what, "is too large: " + shown};
  return amount;
}

void RecordBuilder::Add(int first, int last, std::optional<int64_t> totalCents, int line,
                        const std::string& what) {
  if (last < first)
    throw RecordRefusal{
        line, what,
        "ends in " + std::to_string(last) + ", before it starts in " + std::to_string(first)};
  const int count = last - first + 1;
  for (int year = first; year <= last; ++year) {
    const auto [earlier, added] = lineOfYear_.emplace(year, line);
    if (!added)
      throw RecordRefusal{line, what,
                          "gives the year " + std::to_string(year) +
                              " a second time (first on line " + std::to_string(earlier->second) +
                              ")"};
    RecordedYear y;
    y.year = static_cast<int16_t>(year);
    y.line = line;
    y.rowFirstYear = static_cast<int16_t>(first);
    y.rowLastYear = static_cast<int16_t>(last);
    if (totalCents) {
      y.rowTotalCents = *totalCents;
      y.cents = *totalCents / count + (year - first < *totalCents % count ? 1 : 0);
    }
    record_.years.push_back(y);
  }
}

}  // namespace velmora
