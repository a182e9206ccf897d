#!/usr/bin/env bash
# Builds and runs every test: the unit and screen tests, the soak of random sessions, the
# end-to-end tests of the real program in tmux, the same suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets for a bounded time.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh test
jobs=${VELMORA_JOBS:-$(nproc)}  # parallel build and test jobs
# The printing test starts a CUPS scheduler of its own under a temporary folder; the
# machine's own CUPS, its configuration and queues are left alone.

# UBSan's "undefined" leaves out the floating-point checks: a float too large for the
# integer it is converted to, and a division by a zero float (nothing here divides by
# zero on purpose: the inflation rate's limit keeps its divisor above zero, and the price
# rise of the tax figures never falls below the least double).
sanitizers=address,undefined,float-cast-overflow,float-divide-by-zero
# Every report stops the program with a failure, leaks included.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

echo "== format"
# The files git tracks, or in a source tarball without .git the files on disk.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z '*.cpp' '*.h'
else
  find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0
fi | xargs -0 clang-format --dry-run -Werror

echo "== build and test"
# Every option is stated, so whatever run.sh or the benchmarks left in build/ is set back.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_WERROR=ON \
  -DVELMORA_TESTS=ON -DVELMORA_BENCH=ON -DVELMORA_FUZZ=OFF -DVELMORA_SANITIZE= >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure --no-tests=error -j "$jobs"

echo "== sanitizers ($sanitizers)"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_WERROR=ON \
  -DVELMORA_SANITIZE=$sanitizers -DVELMORA_TESTS=ON -DVELMORA_BENCH=OFF -DVELMORA_FUZZ=OFF \
  >/dev/null
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure --no-tests=error -j "$jobs"

echo "== fuzzing (libFuzzer with $sanitizers)"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELMORA_WERROR=ON -DVELMORA_FUZZ=ON -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF \
  -DVELMORA_SANITIZE=$sanitizers >/dev/null
cmake --build build-fuzz -j "$jobs"
fuzz/run_fuzzers.sh build-fuzz 25
