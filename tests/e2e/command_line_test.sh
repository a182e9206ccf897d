#!/usr/bin/env bash
# The command line without a terminal: help and version, usage errors and refused plan
# files with status 2 before the screen is touched, and the report and CSV on standard
# output.
set -u
velmora=$1
dir=$(mktemp -d "${TMPDIR:-/tmp}/velmora-cli.XXXXXX")
trap 'rm -rf "$dir"' EXIT
plan="$(cd "$(dirname "$0")/../.." && pwd)/examples/married-early.json"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# Runs the program; its status, standard output and error land in $status, out, err.
run() {
  "$velmora" "$@" >"$dir/out" 2>"$dir/err" </dev/null
  status=$?
}
expect() {
  local want=$1
  shift
  run "$@"
  [ "$status" = "$want" ] || fail "velmora $* ended with $status, not $want: $(cat "$dir/err")"
}

expect 0 --help
grep -q -- "--printer DEST" "$dir/out" || fail "--help lacks --printer"
grep -q "VELMORA_PRINTER" "$dir/out" || fail "--help lacks VELMORA_PRINTER"
expect 0 --version
[ "$(cat "$dir/out")" = "velmora 1.0.0" ] || fail "--version says $(cat "$dir/out")"

for args in "--bogus" "--plan" "stray" "--report --csv"; do
  # shellcheck disable=SC2086
  expect 2 $args
  [ ! -s "$dir/out" ] || fail "velmora $args wrote to standard output"
  grep -q "^Usage: velmora" "$dir/err" || fail "velmora $args gave no usage"
done

echo '{"currentAge": 62, "retirementAge": 75}' >"$dir/bad.json"
for mode in "" --report --csv; do
  # shellcheck disable=SC2086
  expect 2 $mode --plan "$dir/bad.json"
  [ ! -s "$dir/out" ] || fail "a refused plan wrote to standard output (mode '$mode')"
  grep -qF "velmora: $dir/bad.json: retirementAge: must be a whole number from 62 to 70" "$dir/err" ||
    fail "the refusal says: $(cat "$dir/err")"
done
printf '{\n  "currentAge": 62,\n  "x" 1\n}\n' >"$dir/broken.json"
expect 2 --plan "$dir/broken.json"
grep -qF "velmora: $dir/broken.json:3:7: not valid JSON" "$dir/err" || fail "syntax error: $(cat "$dir/err")"

expect 2 --printer "lp:-o raw"
grep -qF "the queue name must not start with '-'" "$dir/err" || fail "queue refusal: $(cat "$dir/err")"

expect 0 --report --plan "$plan"
[ "$(wc -l <"$dir/out")" = $((21 + 32 + 5)) ] || fail "the report has $(wc -l <"$dir/out") lines"
grep -q "^Current Age  *62  59 $" "$dir/out" || fail "the report lacks the ages"
expect 0 --csv --plan "$plan"
head -n 1 "$dir/out" | grep -q "^age,earnedIncome,otherIncome,baseBenefit," || fail "no CSV header"
[ "$(wc -l <"$dir/out")" = 33 ] || fail "the CSV has $(wc -l <"$dir/out") lines"
grep -q "^93," "$dir/out" || fail "the CSV stops before the spouse's last age"

"$velmora" --report >/dev/full 2>"$dir/err"
[ $? = 1 ] || fail "a report to a full device did not fail"
grep -q "could not be written" "$dir/err" || fail "no message for the full device"
echo "command line: ok"
