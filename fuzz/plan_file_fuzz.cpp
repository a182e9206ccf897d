// Any bytes given as a plan file are either refused with a message or give a plan whose
// every value the input screens could have stored; such a plan then calculates, prints
// and writes its comparison as CSV without fault, however extreme its figures.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "cli/headless.h"
#include "cli/plan_file.h"
#include "engine/calculation.h"
#include "results/report_lines.h"
#include "support/plan_invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::variant<velmora::Plan, std::string> read = velmora::ReadPlanText(text, "fuzz.json");
  if (const std::string* refusal = std::get_if<std::string>(&read)) {
    if (refusal->size() <= std::string("fuzz.json: ").size()) {
      std::fprintf(stderr, "a refusal without a reason: \"%s\"\n", refusal->c_str());
      std::abort();
    }
    return 0;
  }
  velmora::Plan& plan = std::get<velmora::Plan>(read);
  for (const std::string& broken : velmora::BrokenPlanPromises(plan, true)) {
    std::fprintf(stderr, "a loaded plan breaks a promise of the input screens: %s\n",
                 broken.c_str());
    std::abort();
  }
  velmora::RunCalculation(plan);
  const std::vector<std::string> report = velmora::ReportLines(plan);
  if (report.empty()) {
    std::fprintf(stderr, "a calculated plan gives an empty report\n");
    std::abort();
  }
  // A header, then one row for every age of the comparison.
  const std::string csv = velmora::ComparisonCsv(plan);
  const long rows = std::count(csv.begin(), csv.end(), '\n');
  const long wanted = velmora::LastTableAge(plan.inputs) - velmora::FirstTableAge(plan.inputs) + 2;
  if (rows != wanted) {
    std::fprintf(stderr, "the CSV has %ld lines, not %ld\n", rows, wanted);
    std::abort();
  }
  return 0;
}
