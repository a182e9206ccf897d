// Reading statement files of nearly 1 MiB, the largest an earnings record may be, in the
// shapes that cost the parser most: one element of many attributes (refused), elements
// of the most attributes taken, estimates nested as deep as the parser goes, and the
// same in UTF-16.

#include <benchmark/benchmark.h>

#include <string>

#include "cli/earnings_file.h"
#include "cli/statement_markup.h"
#include "cli/whole_file.h"

namespace velmora {
namespace {

const std::string kRoot =
    "<?xml version=\"1.0\"?>\n<osss:OnlineSocialSecurityStatementData "
    "xmlns:osss=\"http://ssa.gov/osss/schemas/2.0\">\n<osss:EarningsRecord>\n<osss:Earnings "
    "startYear=\"2000\" endYear=\"2000\"><osss:FicaEarnings>1</osss:FicaEarnings></osss:Earnings>"
    "\n</osss:EarningsRecord>\n";
const std::string kEnd = "</osss:OnlineSocialSecurityStatementData>\n";

// head, then unit as many times as size leaves room for, then tail.
std::string Filled(const std::string& head, const std::string& unit, const std::string& tail,
                   size_t size = kLargestInputFile) {
  std::string text = kRoot + head;
  while (text.size() + unit.size() + tail.size() + kEnd.size() < size) text += unit;
  return text + tail + kEnd;
}

std::string Attributes(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += " a" + std::to_string(i) + "=\"\"";
  return text;
}

std::string Repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

void Read(benchmark::State& state, const std::string& text) {
  for (auto _ : state) benchmark::DoNotOptimize(ReadEarningsText(text, "bench"));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_StatementOfOneElementOfManyAttributes(benchmark::State& state) {
  std::string text = kRoot + "<x";
  for (int i = 0; text.size() + 16 + kEnd.size() < kLargestInputFile; ++i)
    text += " a" + std::to_string(i) + "=\"\"";
  Read(state, text + "/>\n" + kEnd);
}
BENCHMARK(BM_StatementOfOneElementOfManyAttributes)->Unit(benchmark::kMillisecond);

void BM_StatementOfElementsOfTheMostAttributes(benchmark::State& state) {
  Read(state, Filled("", "<x" + Attributes(kMostAttributes) + "/>", ""));
}
BENCHMARK(BM_StatementOfElementsOfTheMostAttributes)->Unit(benchmark::kMillisecond);

void BM_StatementOfDeepEstimates(benchmark::State& state) {
  const int depth = 250;
  Read(state, Filled(Repeated("<osss:EstimatedBenefits>", depth), "<a/>",
                     Repeated("</osss:EstimatedBenefits>", depth)));
}
BENCHMARK(BM_StatementOfDeepEstimates)->Unit(benchmark::kMillisecond);

void BM_StatementInUtf16(benchmark::State& state) {
  const std::string narrow = Filled("", "<a/>\n", "", kLargestInputFile / 2);
  std::string wide = "\xFF\xFE";
  for (const char c : narrow) wide += std::string{c, '\0'};
  Read(state, wide);
}
BENCHMARK(BM_StatementInUtf16)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
