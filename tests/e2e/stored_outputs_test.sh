#!/usr/bin/env bash
# The 1994 rules answer today as they always have: the CSV and the report of every
# example plan and of the stored test plans, byte for byte against the outputs kept
# beside them in expected/.
set -u
unset VELMORA_RULES  # the rules are those the arguments and plans name
velmora=$1
here="$(cd "$(dirname "$0")" && pwd)"
examples="$(cd "$here/../.." && pwd)/examples"
dir=$(mktemp -d "${TMPDIR:-/tmp}/velmora-outputs.XXXXXX")
trap 'rm -rf "$dir"' EXIT

failed=0
checked=0
for plan in "$examples"/*.json "$here"/plans/*.json; do
  name=$(basename "$plan" .json)
  for mode in csv report; do
    expected="$here/expected/$name.$mode"
    if [ ! -f "$expected" ]; then
      echo "FAIL: no stored $mode output for $name" >&2
      failed=1
      continue
    fi
    if ! "$velmora" "--$mode" --plan "$plan" >"$dir/out" 2>"$dir/err" </dev/null; then
      echo "FAIL: velmora --$mode --plan $name: $(cat "$dir/err")" >&2
      failed=1
    elif ! cmp -s "$dir/out" "$expected"; then
      echo "FAIL: velmora --$mode --plan $name differs from expected/$name.$mode:" >&2
      diff "$expected" "$dir/out" | head -n 20 >&2
      failed=1
    fi
    checked=$((checked + 1))
  done
done
[ "$checked" -gt 0 ] || { echo "FAIL: no plans found" >&2; exit 1; }
exit "$failed"
