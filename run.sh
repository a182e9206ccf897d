#!/usr/bin/env bash
# Builds Velmora and runs it; any arguments go to the program. Everything the build says
# goes to standard error, so standard output is the program's own (`./run.sh --csv`).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh build >&2
# The options this build relies on are all stated, so whatever test.sh or the
# benchmarks left in build/ is set back; the tests and benchmarks are not needed here.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=OFF \
  -DVELMORA_BENCH=OFF -DVELMORA_FUZZ=OFF -DVELMORA_SANITIZE= >/dev/null
cmake --build build --target velmora >&2
exec build/velmora "$@"
