#pragma once
// The rows of an earnings record as either file form gives them, checked as they come:
// each year once, amounts in dollars and cents, -1 for a year not yet posted.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "plan/earnings_record.h"

namespace velmora {

// What is wrong with a record, and where: the line of the file and the element or field.
struct RecordRefusal {
  int line;
  std::string what;  // the element or field, as the file names it
  std::string rule;
};

// A figure longer than this is no figure; messages show its start.
inline constexpr size_t kLongestShown = 40;

// Text of the file as a message shows it: quoted and escaped, and cut after kLongestShown
// characters ("..." after it).
std::string ShownText(std::string_view text);

// Years before it have no taxed earnings.
inline constexpr int kFirstRecordYear = 1937;

// A year: four digits, from 1937 to 9999; the rule set's year is checked once it is known.
std::optional<int> RecordYear(std::string_view text);

// An amount of taxed earnings in cents: whole dollars or with one or two decimals, at
// most $999,999,999.99, or -1 for not yet posted (nothing); refused otherwise.
std::optional<int64_t> RecordAmount(std::string_view text, int line, const std::string& what);

class RecordBuilder {
 public:
  // A row giving the total of the years first to last (first alone, mostly); a total
  // spread over several years is split equally, to the cent, the earlier years taking
  // the cents left over.
  void Add(int first, int last, std::optional<int64_t> totalCents, int line,
           const std::string& what);

  EarningsRecord& record() { return record_; }

 private:
  EarningsRecord record_;
  std::map<int, int> lineOfYear_;
};

}  // namespace velmora
