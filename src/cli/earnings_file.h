#pragma once
// An earnings record from a file, in either form: a statement file (XML) or a record
// typed as year,earnings lines (CSV).

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "plan/earnings_record.h"

namespace velmora {

// The record in the file at path ("-": standard input), or the message that names the
// file, the line and the element or field at fault. Text that starts with "<" is read as
// a statement file, anything else as typed lines, either in UTF-8 (with or without its
// byte-order mark), UTF-16 or UTF-32.
std::variant<EarningsRecord, std::string> LoadEarningsFile(const std::string& path);

// The same for text already read; name stands for the file in messages.
std::variant<EarningsRecord, std::string> ReadEarningsText(std::string_view text,
                                                           const std::string& name);

// A year after the rule set's year is refused, naming the file and its line.
std::optional<std::string> CheckRecordYears(const EarningsRecord& record, int ruleYear,
                                            const std::string& name);

}  // namespace velmora
