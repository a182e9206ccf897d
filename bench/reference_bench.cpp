// A fixed piece of work whose time follows the processor's speed alone: 1000 additions,
// each waiting for the one before. The calculation's times are given as multiples of it,
// so that figures measured on different machines can be set side by side.

#include <benchmark/benchmark.h>

#include <cstdint>

namespace velmora {
namespace {

constexpr int kDependentAdds = 1000;

void BM_DependentAdds(benchmark::State& state) {
  for (auto _ : state) {
    uint64_t sum = 0;
    for (int i = 0; i < kDependentAdds; ++i) {
      sum += static_cast<uint64_t>(i);
      benchmark::DoNotOptimize(sum);  // kept in a register: each addition waits for the last
    }
  }
}

BENCHMARK(BM_DependentAdds);

}  // namespace
}  // namespace velmora
