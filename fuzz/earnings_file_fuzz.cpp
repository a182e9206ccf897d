// Any bytes given as an earnings record are either refused with a one-line message or
// give a record of distinct years from 1937 with amounts of no less than nothing; such a
// record then works out to a benefit without fault under current law.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "cli/earnings_file.h"
#include "engine/record_benefit.h"

namespace {

[[noreturn]] void Fault(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
  std::abort();
}

void CheckRefusal(const std::string& refusal) {
  if (refusal.size() <= std::string("fuzz: ").size()) Fault("a refusal without a reason", refusal);
  for (const char c : refusal) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) Fault("a control character in a refusal", refusal);
  }
}

void CheckRecord(const velmora::EarningsRecord& record) {
  std::set<int> years;
  for (const velmora::RecordedYear& y : record.years) {
    if (y.year < 1937 || !years.insert(y.year).second)
      Fault("a year out of place", std::to_string(y.year));
    if (y.cents && *y.cents < 0) Fault("a negative amount", std::to_string(*y.cents));
  }
  velmora::RecordAssumptions assumed;
  assumed.birthYear = 1964;
  assumed.ruleYear = 2026;
  assumed.fullRetirementMonths = 804;
  const auto worked = velmora::ComputeRecordBenefit(velmora::BenefitLawOf2026(), record, assumed);
  if (const auto* benefit = std::get_if<velmora::RecordBenefit>(&worked)) {
    // The taxable maximum every year gives less than $6,000 a month.
    if (benefit->monthlyBenefit < 0 || benefit->monthlyBenefit > 6000)
      Fault("a benefit out of range", std::to_string(benefit->monthlyBenefit));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::variant<velmora::EarningsRecord, std::string> read = velmora::ReadEarningsText(text, "fuzz");
  if (const std::string* refusal = std::get_if<std::string>(&read)) {
    CheckRefusal(*refusal);
    return 0;
  }
  CheckRecord(std::get<velmora::EarningsRecord>(read));
  return 0;
}
