#!/usr/bin/env bash
# Builds and runs every test: the unit and screen tests, the soak of random sessions, the
# end-to-end tests of the real program in tmux, the same suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets for a bounded time.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh test
jobs=$(nproc)
# The printing test needs a CUPS server with a queue that prints to a file; setting one
# up needs root. Without it that test skips, except in CI, where it fails.
if [ "$(id -u)" -eq 0 ]; then bash tests/e2e/cups_setup.sh; fi

# UBSan's "undefined" leaves out the floating-point checks: a float too large for the
# integer it is converted to, and a division by a zero float (nothing here divides by
# zero on purpose: the inflation divisor is kept above zero by the rates screen).
sanitizers=address,undefined,float-cast-overflow,float-divide-by-zero
# Every report stops the program with a failure, leaks included.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

echo "== format"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

echo "== build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== sanitizers ($sanitizers)"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_WERROR=ON \
  -DVELMORA_SANITIZE=$sanitizers -DVELMORA_BENCH=OFF >/dev/null
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

echo "== fuzzing (libFuzzer with $sanitizers)"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELMORA_WERROR=ON -DVELMORA_FUZZ=ON -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF \
  -DVELMORA_SANITIZE=$sanitizers >/dev/null
cmake --build build-fuzz -j "$jobs"
fuzz/run_fuzzers.sh build-fuzz 25
