#!/usr/bin/env bash
# The command line without a terminal: help and version, usage errors and refused plan
# files (deep nesting and a NUL among them) with status 2 before the screen is touched,
# plans from standard input and FIFOs, refused save paths, and the report and CSV on
# standard output, whose failed writes are reported.
set -u
unset VELMORA_RULES  # the rules are those the arguments and plans name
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
[ "$(head -n 1 "$dir/out")" = "velmora 1.0.0" ] || fail "--version says $(cat "$dir/out")"
grep -q "MIT" "$dir/out" || fail "--version does not name the licence"

# A usage error: the fault in one line, then where to look, and nothing else.
for args in "--bogus|unknown option '--bogus'" "--plan|--plan needs a file name" \
  "stray|unexpected argument 'stray'" "--report --csv|--report and --csv cannot be used together"; do
  # shellcheck disable=SC2086
  expect 2 ${args%%|*}
  [ ! -s "$dir/out" ] || fail "velmora ${args%%|*} wrote to standard output"
  printf "velmora: %s\nTry 'velmora --help'.\n" "${args#*|}" | cmp -s - "$dir/err" ||
    fail "velmora ${args%%|*} said: $(cat "$dir/err")"
done

# Output that cannot be written: a full device, or a reader that has gone away.
for args in --help --version --report --csv; do
  "$velmora" $args >/dev/full 2>"$dir/err"
  [ $? = 1 ] || fail "velmora $args to a full device did not fail"
  grep -q "could not be written: No space left on device" "$dir/err" ||
    fail "velmora $args to a full device said: $(cat "$dir/err")"
done
# The pipe's reader has gone before the program starts: the test holds a FIFO open to
# read and write (which waits for nobody), opens its write end, then lets the reader go.
mkfifo "$dir/closed"
exec 3<>"$dir/closed" 4>"$dir/closed" 3<&-
"$velmora" --csv >&4 2>"$dir/err" 4>&-
status=$?
exec 4>&-
[ "$status" = 1 ] || fail "--csv into a closed pipe ended with $status"
grep -q "could not be written: Broken pipe" "$dir/err" || fail "closed pipe: $(cat "$dir/err")"

# A plan from standard input reads as the same plan from its file; an empty one and a
# FIFO without a writer are refused at once, and a FIFO with one is read.
"$velmora" --csv --plan "$plan" >"$dir/from-file" || fail "--csv --plan failed"
"$velmora" --csv --plan - <"$plan" >"$dir/out" 2>"$dir/err" || fail "--plan - <file: $(cat "$dir/err")"
cmp -s "$dir/from-file" "$dir/out" || fail "--plan - <file gives other figures"
cat "$plan" | "$velmora" --csv --plan - >"$dir/out" 2>"$dir/err" || fail "--plan - from a pipe: $(cat "$dir/err")"
cmp -s "$dir/from-file" "$dir/out" || fail "--plan - from a pipe gives other figures"
expect 2 --csv --plan -
grep -qxF "velmora: standard input: is empty, not a plan" "$dir/err" || fail "empty input: $(cat "$dir/err")"
mkfifo "$dir/fifo"
timeout 10 "$velmora" --report --plan "$dir/fifo" >"$dir/out" 2>"$dir/err" </dev/null
status=$?
[ "$status" = 2 ] || fail "a FIFO without a writer ended with $status"
grep -qxF "velmora: $dir/fifo: is empty, not a plan" "$dir/err" || fail "FIFO: $(cat "$dir/err")"
# The test is the writer before the program opens the FIFO, and writes the plan only
# then; a read end of its own keeps what is written should the program open it later.
exec 5<>"$dir/fifo" 6<"$dir/fifo"
timeout 10 "$velmora" --csv --plan "$dir/fifo" >"$dir/out" 2>"$dir/err" </dev/null 5>&- 6<&- &
reader=$!
cat "$plan" >&5
exec 5>&-
wait "$reader" || fail "a FIFO with a writer: $(cat "$dir/err")"
exec 6<&-
cmp -s "$dir/from-file" "$dir/out" || fail "a FIFO with a writer gives other figures"

# A save path that could never be written is refused before the terminal is touched.
mkdir "$dir/locked" && chmod 0555 "$dir/locked"
for target in "$dir/missing/plan.json|the folder $dir/missing cannot be used" \
  "$dir|is a folder" "$plan/x.json|$plan is not a folder"; do
  TERM=xterm expect 2 --save "${target%%|*}"
  grep -qF "velmora: --save ${target%%|*}: ${target#*|}" "$dir/err" || fail "save refusal: $(cat "$dir/err")"
done
if [ "$(id -u)" -ne 0 ]; then  # root may write anywhere
  expect 2 --save "$dir/locked/plan.json"
  grep -qF "is not writable" "$dir/err" || fail "save refusal: $(cat "$dir/err")"
fi

# An output that names an input, by its name or through a link, is refused before any
# work, and the input stays as it was; the plan file may be saved over, being edited.
cp "$plan" "$dir/input.json"
printf '2020,50000\n2021,52000\n' >"$dir/record.csv"
ln -s input.json "$dir/link.json"
ln "$dir/record.csv" "$dir/hard.csv"
for args in "|--chart $dir/input.json --plan $dir/input.json|--chart and --plan|input.json" \
  "|--chart $dir/link.json --plan $dir/input.json|--chart and --plan|link.json" \
  "|--chart $dir/hard.csv --earnings $dir/record.csv|--chart and --earnings|hard.csv" \
  "|--save $dir/record.csv --earnings $dir/record.csv|--save and --earnings|record.csv" \
  "|--printer $dir/link.json --plan $dir/input.json|--printer and --plan|link.json" \
  "|--printer $dir/hard.csv --earnings $dir/record.csv|--printer and --earnings|hard.csv" \
  "VELMORA_PRINTER=$dir/input.json|--plan $dir/link.json|VELMORA_PRINTER and --plan|input.json"; do
  IFS='|' read -r settings call options name <<<"$args"
  # shellcheck disable=SC2086
  env TERM=xterm $settings "$velmora" $call >"$dir/out" 2>"$dir/err" </dev/null
  status=$?
  [ "$status" = 2 ] || fail "$settings $call ended with $status, not 2"
  [ "$(cat "$dir/err")" = "velmora: $options name the same file, $dir/$name; an output must not be written into an input" ] ||
    fail "$settings $call said: $(cat "$dir/err")"
  cmp -s "$plan" "$dir/input.json" || fail "$settings $call changed the plan"
  [ "$(cat "$dir/record.csv")" = "$(printf '2020,50000\n2021,52000')" ] || fail "$settings $call changed the record"
done
rm "$dir/input.json" "$dir/record.csv" "$dir/link.json" "$dir/hard.csv"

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

# Nesting far past any plan's, in a file well below the size limit, is refused with its
# place (no crash); so are bytes after the plan, a NUL among them.
{ printf '{"interestRate": '; head -c 100000 /dev/zero | tr '\0' '['; } >"$dir/deep.json"
expect 2 --csv --plan "$dir/deep.json"
grep -qxF "velmora: $dir/deep.json:1:81: interestRate: is nested more than 64 levels deep" "$dir/err" ||
  fail "deep nesting: $(cat "$dir/err")"
status=$(printf '{"currentAge":62}\0garbage' | "$velmora" --csv --plan - 2>"$dir/err" >/dev/null; echo $?)
[ "$status" = 2 ] || fail "a NUL after the plan ended with $status"
grep -qxF "velmora: standard input:1:18: not valid JSON: a NUL byte" "$dir/err" || fail "NUL: $(cat "$dir/err")"

# A spouse's own benefit of 0, as every save under 2026 writes it, reads under --rules 1994.
echo '{"rules": "2026", "spouseAge": 60, "spouseOwnBenefit": 0}' >"$dir/saved-2026.json"
expect 0 --csv --rules 1994 --plan "$dir/saved-2026.json"

expect 2 --printer "lp:-o raw"
grep -qF "the queue name must not start with '-'" "$dir/err" || fail "queue refusal: $(cat "$dir/err")"

expect 0 --report --plan "$plan"
[ "$(wc -l <"$dir/out")" = $((21 + 32 + 5)) ] || fail "the report has $(wc -l <"$dir/out") lines"
grep -q "^Current Age  *62  59 $" "$dir/out" || fail "the report lacks the ages"
expect 0 --csv --plan "$plan"
head -n 1 "$dir/out" | grep -q "^age,earnedIncome,otherIncome,baseBenefit," || fail "no CSV header"
[ "$(wc -l <"$dir/out")" = 33 ] || fail "the CSV has $(wc -l <"$dir/out") lines"
grep -q "^93," "$dir/out" || fail "the CSV stops before the spouse's last age"

echo "command line: ok"
