#include "cli/typed_record.h"

#include <string>

#include "cli/record_builder.h"

namespace velmora {
namespace {

std::string_view Trimmed(std::string_view text) {
  const char* space = " \t\r";
  const size_t first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return "";
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

bool IsHeader(std::string_view line) {
  const size_t comma = line.find(',');
  return comma != std::string_view::npos && Trimmed(line.substr(0, comma)) == "year" &&
         Trimmed(line.substr(comma + 1)) == "earnings";
}

void ReadLine(std::string_view line, int number, RecordBuilder& builder) {
  const size_t comma = line.find(',');
  if (comma == std::string_view::npos || line.find(',', comma + 1) != std::string_view::npos)
    throw RecordRefusal{number, "",
                        "must be year,earnings such as 1998,41250 (dollars without commas), not " +
                            ShownText(line)};
  const std::string_view yearText = Trimmed(line.substr(0, comma));
  const std::optional<int> year = RecordYear(yearText);
  if (!year)
    throw RecordRefusal{
        number, "year",
        "must be a year from " + std::to_string(kFirstRecordYear) + ", not " + ShownText(yearText)};
  const std::string what = "earnings of " + std::to_string(*year);
  builder.Add(*year, *year, RecordAmount(Trimmed(line.substr(comma + 1)), number, what), number,
              "year");
}

}  // namespace

EarningsRecord ReadTypedRecord(std::string_view text) {
  RecordBuilder builder;
  int number = 0;
  bool first = true;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = Trimmed(text.substr(start, end - start));
    start = end + 1;
    ++number;
    if (line.empty() || line.starts_with("#")) continue;
    const bool header = first && IsHeader(line);
    first = false;
    if (header) continue;
    ReadLine(line, number, builder);
  }
  if (builder.record().years.empty())
    throw RecordRefusal{0, "", "holds no year,earnings lines: it is not an earnings record"};
  return std::move(builder.record());
}

}  // namespace velmora
