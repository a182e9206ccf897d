// Reading the example plan file from the disk, as `--plan` does before anything else.

#include <benchmark/benchmark.h>

#include <string>

#include "cli/plan_file.h"

namespace velmora {
namespace {

void BM_LoadPlanFile(benchmark::State& state) {
  const std::string path = VELMORA_SOURCE_DIR "/examples/married-early.json";
  for (auto _ : state) benchmark::DoNotOptimize(LoadPlanFile(path));
}
BENCHMARK(BM_LoadPlanFile);

}  // namespace
}  // namespace velmora
