#!/usr/bin/env bash
# The odds from the command line: --odds and --odds --csv of single and married plans
# under the rules of 2026 and 2027, and the refusals with status 2 under 1994 and
# without the sexes.
. "$(dirname "$0")/lib.sh"
velmora=$1
dir=$E2E_DIR
fail() { e2e_fail "$@"; }
run() { e2e_run "$@"; }

cat >"$dir/single.json" <<'PLAN'
{"rules": "2026", "currentAge": 63, "retirementAge": 65, "lifeExpectancy": 85,
 "sex": "female", "monthlyBenefit": 2000, "earnedIncome": {"63": 30000, "64": 30000}}
PLAN
cat >"$dir/couple.json" <<'PLAN'
{"rules": "2026", "currentAge": 62, "retirementAge": 65, "lifeExpectancy": 85,
 "sex": "male", "spouseAge": 64, "spouseRetirementAge": 66, "spouseLifeExpectancy": 90,
 "spouseSex": "female", "monthlyBenefit": 2400, "spouseOwnBenefit": 900,
 "otherIncome": {"67": 40000}}
PLAN

header="startAge,startMonths,spouseStartAge,spouseStartMonths,expected,chanceAhead,chanceBehind,best"
for rules in 2026 2027; do
  run --odds --csv --rules "$rules" --plan "$dir/single.json"
  [ "$status" = 0 ] || fail "--odds --csv --rules $rules: status $status: $(cat "$dir/err")"
  [ "$(head -n 1 "$dir/out")" = "$header" ] || fail "the header is $(head -n 1 "$dir/out")"
  # Every start month from today's, or at least the whole years 63 to 70.
  [ "$(wc -l <"$dir/out")" -ge 9 ] || fail "a single worker of 63 has $(($(wc -l <"$dir/out") - 1)) starts, not 8 or more"
  grep -qx "67,0,,,0,0.0,0.0,0" "$dir/out" || fail "the start at 67 is not the BASE CASE: $(grep ^67 "$dir/out")"
  [ "$(grep -c ',1$' "$dir/out")" = 1 ] || fail "not one best line under $rules"
  grep -vq '^[0-9]\+,[0-9]\+,,,-\?[0-9]\+,[0-9]\+\.[0-9],[0-9]\+\.[0-9],[01]$' <(tail -n +2 "$dir/out") &&
    fail "a line is not of the form of the header: $(cat "$dir/out")"
  cp "$dir/out" "$dir/single-$rules.csv"

  run --odds --csv --rules "$rules" --plan "$dir/couple.json"
  [ "$status" = 0 ] || fail "a couple's --odds --csv --rules $rules: status $status"
  [ "$(wc -l <"$dir/out")" -ge $((1 + 9 * 7)) ] || fail "a couple has $(($(wc -l <"$dir/out") - 1)) start pairs, not 63 or more"
  grep -qx "67,0,67,0,0,0.0,0.0,0" "$dir/out" || fail "67 and 67 are not the BASE CASE"
  [ "$(grep -c ',1$' "$dir/out")" = 1 ] || fail "not one best pair under $rules"

  run --odds --rules "$rules" --plan "$dir/couple.json"
  [ "$status" = 0 ] || fail "--odds --rules $rules: status $status"
  grep -Eq "^Velmora odds, rules of $rules, SSA cohort life table 2025, born [0-9]{4}$" "$dir/out" ||
    fail "the heading is $(head -n 1 "$dir/out")"
  text=$(tr '\n' ' ' <"$dir/out")
  for words in "in thousands of today's dollars at the plan's interest rate of 3 %," \
    "On the odds, start at [0-9][^:]* with your spouse at [0-9][^:]*: \$[0-9,]* ahead of the BASE CASE" \
    "The plan starts you at 65[^:]* with your spouse at 66[^:]*: on the odds that is expected to cost \$[0-9,]* against the best start" \
    "Your start moves the expected value by up to \$[0-9,]* with your spouse's at its best, your spouse's by up to \$[0-9,]* with yours at its best: "; do
    grep -q "$words" <<<"$text" || fail "--odds --rules $rules does not say: $words"
  done
  awk 'length > 80 { exit 1 }' "$dir/out" || fail "a line of --odds is wider than 80 columns"
done
# The earnings test of 2027 is not that of 2026.
cmp -s "$dir/single-2026.csv" "$dir/single-2027.csv" && fail "2027 gives the odds of 2026"

refused() {  # the reason, then the arguments
  local reason=$1
  shift
  run "$@"
  [ "$status" = 2 ] || fail "velmora $* ended with $status, not 2"
  [ ! -s "$dir/out" ] || fail "velmora $* wrote $(cat "$dir/out")"
  grep -qF -- "$reason" "$dir/err" || fail "velmora $* says $(cat "$dir/err")"
}
refused "rules of 1994" --odds --rules 1994 --plan "$dir/single.json"
refused "rules of 1994" --odds --csv
echo '{"rules": "2027"}' >"$dir/nosex.json"
refused '"sex"' --odds --plan "$dir/nosex.json"
refused 'mortality: must be a number from 0.25 to 4, not 5' --odds --plan <(echo '{"mortality": 5}')
refused "--odds cannot be used with --grid" --odds --grid --plan "$dir/single.json"
echo "odds: ok"
