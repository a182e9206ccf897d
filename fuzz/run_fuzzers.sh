#!/usr/bin/env bash
# Runs every fuzz target of a build for a bounded time on its seed corpus; any crash,
# sanitizer report or hang fails the run, and the input that caused it is kept.
# Usage: fuzz/run_fuzzers.sh BUILD_DIR SECONDS_PER_TARGET
set -euo pipefail
build=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
artifacts="$build/fuzz/artifacts"
mkdir -p "$artifacts"
status=0
for target in "$build"/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  name=${name#fuzz_}
  # New inputs go to a scratch corpus; the seeds in the repository stay as they are.
  work=$(mktemp -d)
  log="$artifacts/$name.log"
  options=(-max_total_time="$seconds" -timeout=10 -artifact_prefix="$artifacts/$name-")
  [ -f "$here/$name.dict" ] && options+=(-dict="$here/$name.dict")
  if "$target" "${options[@]}" "$work" "$here/corpus/$name" >"$log" 2>&1; then
    echo "fuzz $name: $(grep -o 'Done [0-9]* runs' "$log" | tail -n 1 || echo done), no fault"
  else
    echo "fuzz $name: FAILED (log $log)"
    grep -E 'ERROR|runtime error|Test unit written|: text ' "$log" | head -n 20 || tail -n 40 "$log"
    status=1
  fi
  rm -rf "$work"
done
exit $status
