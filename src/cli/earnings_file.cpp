#include "cli/earnings_file.h"

#include "cli/record_builder.h"
#include "cli/statement_file.h"
#include "cli/text_encoding.h"
#include "cli/typed_record.h"
#include "cli/whole_file.h"
#include "text/quoted_text.h"

namespace velmora {
namespace {

std::string Located(const std::string& name, int line) {
  const std::string shown = text::EscapedText(name);
  return line > 0 ? shown + ":" + std::to_string(line) : shown;
}

bool LooksLikeXml(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && text[first] == '<';
}

}  // namespace

std::variant<EarningsRecord, std::string> ReadEarningsText(std::string_view text,
                                                           const std::string& name) {
  try {
    const Utf8Text utf8 = TextInUtf8(text);
    if (LooksLikeXml(utf8.text)) return ReadStatementText(utf8.text, utf8.converted);
    return ReadTypedRecord(utf8.text);
  } catch (const RecordRefusal& refusal) {
    const std::string what = refusal.what.empty() ? "" : refusal.what + ": ";
    return Located(name, refusal.line) + ": " + what + refusal.rule;
  }
}

std::variant<EarningsRecord, std::string> LoadEarningsFile(const std::string& path) {
  const std::string name = path == "-" ? "standard input" : path;
  std::string text;
  if (const std::optional<std::string> problem = ReadWholeFile(path, "an earnings record", text))
    return text::EscapedText(name) + ": " + *problem;
  return ReadEarningsText(text, name);
}

std::optional<std::string> CheckRecordYears(const EarningsRecord& record, int ruleYear,
                                            const std::string& name) {
  for (const RecordedYear& y : record.years) {
    if (y.year > ruleYear)
      return Located(name, y.line) + ": the year " + std::to_string(y.year) + " is outside " +
             std::to_string(kFirstRecordYear) + " to " + std::to_string(ruleYear) +
             ", the year of the rules";
  }
  return std::nullopt;
}

}  // namespace velmora
