#!/usr/bin/env bash
# --earnings in the real program: the BASE CASE benefit of a statement file and of the
# same record typed as CSV, the working of --explain, the refusals with status 2, and the
# Social Security screen and --save of a run with a record.
. "$(dirname "$0")/lib.sh"
velmora=$1
data=$(cd "$(dirname "$0")/../cli/data" && pwd)
statement=$data/sample-statement.xml
typed=$data/sample-record.csv
out="$E2E_DIR/out"
err="$E2E_DIR/err"
expect() { e2e_expect "$@"; }

# The BASE CASE benefit of the first year of full retirement age (67) in the CSV.
base_benefit() { e2e_csv_cell 67 baseBenefit; }

# The worker of the sample files (born 1964, $50,000 a year from 1986 to 2025) has a
# monthly benefit of $3,437 under 2026. The statement's worker, born 2 March 1964, attains
# 67 on 1 March 2031: the BASE CASE pays 10 months of 2031, $34,370. The typed
# plan keeps the default rates of 3 %: the record's cost-of-living adjustments start in
# December 2026, the year of 62, so 2031's months from January to November are paid
# Floor(3,437 x 1.03^5) = 3,984 and December Floor(3,437 x 1.03^6) = 4,103; the year's
# 47,927 in 2026 dollars is 47,927 / 1.03^5 = 41,342.
echo '{"retirementAge": 62, "colaRate": 0, "inflationRate": 0}' >"$E2E_DIR/plan.json"
echo '{"currentAge": 62, "retirementAge": 62}' >"$E2E_DIR/typed-plan.json"
expect 0 --earnings "$statement" --rules 2026 --csv --plan "$E2E_DIR/plan.json"
[ "$(base_benefit)" = 34370 ] || e2e_fail "the statement gives a BASE CASE of $(base_benefit)"
expect 0 --earnings "$typed" --rules 2026 --csv --plan "$E2E_DIR/typed-plan.json"
[ "$(base_benefit)" = 41342 ] || e2e_fail "the typed record gives a BASE CASE of $(base_benefit)"
"$velmora" --earnings - --rules 2026 --csv --plan "$E2E_DIR/typed-plan.json" <"$typed" >"$out" ||
  e2e_fail "the typed record from standard input is refused"
[ "$(base_benefit)" = 41342 ] || e2e_fail "standard input gives a BASE CASE of $(base_benefit)"
# Under 2027 the worker is 63: $3,437.00 raised by the 3.6 % of December 2026 is $3,560.70,
# $3,560 a month at 67 without rates, 10 months of 2031 for the statement's worker. The typed plan keeps the default rates of 3 %: the
# year of 62 is past, so the adjustments start in December 2027 and 2031's months from
# January to November are paid Floor(3,560 x 1.03^4) = 4,006, December Floor(3,560 x
# 1.03^5) = 4,127; the year's 48,193 in 2027 dollars is 48,193 / 1.03^4 = 42,818.
if "$velmora" --rules 2027 --csv >/dev/null 2>&1; then
  echo '{"colaRate": 0, "inflationRate": 0}' >"$E2E_DIR/plan.json"
  echo '{"currentAge": 63}' >"$E2E_DIR/typed-plan.json"
  for record in "$statement" "$typed"; do
    plan=$E2E_DIR/plan.json
    want=35600
    [ "$record" = "$typed" ] && plan=$E2E_DIR/typed-plan.json && want=42818
    expect 0 --earnings "$record" --rules 2027 --csv --plan "$plan"
    [ "$(base_benefit)" = "$want" ] || e2e_fail "$record under 2027: BASE CASE $(base_benefit)"
  done
fi

# Every other mode takes the benefit too.
expect 0 --earnings "$statement" --rules 2026 --report
grep -q "3437" "$out" || e2e_fail "the report does not show the benefit of 3437"
expect 0 --earnings "$statement" --rules 2026 --grid
echo '{"sex": "female"}' >"$E2E_DIR/odds.json"
expect 0 --earnings "$statement" --rules 2026 --odds --plan "$E2E_DIR/odds.json"
grep -qF '$3437 a month' "$out" || e2e_fail "the odds do not weigh the benefit of 3437: $(head -n 5 "$out")"
expect 0 --earnings "$statement" --rules 2026 --chart "$E2E_DIR/chart.svg"
[ -s "$E2E_DIR/chart.svg" ] || e2e_fail "no chart was written"

# The working.
expect 0 --earnings "$statement" --rules 2026 --explain
for words in "AIME" '$9,159.' "Bend points of 2026: \$1,286 and \$7,749." \
  'rounded down to the dime: $3,437.00.' 'Monthly benefit at full retirement age (monthlyBenefit): $3,437.' \
  "The record gives 1982 to 1985 together" \
  "SSA's statement estimates \$2,405 a month at 62, \$3,437 at 67 and \$4,261 at 70."; do
  grep -qF -- "$words" "$out" || e2e_fail "--explain lacks '$words': $(cat "$out")"
done

# Refusals: status 2 and one line naming the fault, before any terminal is touched.
refused() {  # the message's start, then the arguments
  local want=$1
  shift
  expect 2 "$@"
  [ "$(wc -l <"$err")" -ge 1 ] && head -n 1 "$err" | grep -qF -- "velmora: $want" ||
    e2e_fail "velmora $* says '$(cat "$err")', not 'velmora: $want...'"
  [ ! -s "$out" ] || e2e_fail "velmora $* wrote to standard output"
  ! grep -q $'\x1b' "$err" || e2e_fail "velmora $* let an escape reach the terminal"
}
refused "$statement: an earnings record is worked out with the published figures of today" \
  --earnings "$statement" --csv
printf '1990,100\n1990,200\n' >"$E2E_DIR/twice.csv"
refused "$E2E_DIR/twice.csv:2: year: gives the year 1990 a second time (first on line 1)" \
  --earnings "$E2E_DIR/twice.csv" --rules 2026 --csv
printf '{"rules": "2026"}' >"$E2E_DIR/not-a-record"
refused "$E2E_DIR/not-a-record:1: must be year,earnings" --earnings "$E2E_DIR/not-a-record" --csv
printf '1990,\x1b[2J\n' >"$E2E_DIR/hostile.csv"
refused "$E2E_DIR/hostile.csv:1: earnings of 1990: must be dollars such as 52000 or 52000.50, not '\\u001b[2J'" \
  --earnings "$E2E_DIR/hostile.csv" --rules 2026 --report
echo '{"currentAge": 60}' >"$E2E_DIR/sixty.json"
refused "$E2E_DIR/sixty.json: currentAge: 60 does not agree with the date of birth 1964-03-02 in $statement, who attains 62 in 2026; change currentAge to 62 or leave it out" \
  --earnings "$statement" --rules 2026 --plan "$E2E_DIR/sixty.json" --csv
refused "--explain shows how a benefit comes from --earnings FILE or --spouse-earnings FILE; give one" \
  --explain --rules 2026
head -c 2000000 /dev/zero | tr '\0' '1' >"$E2E_DIR/huge.csv"
refused "$E2E_DIR/huge.csv: is larger than 1 MiB, too large for an earnings record" \
  --earnings "$E2E_DIR/huge.csv" --rules 2026 --csv

# On the screens: the Social Security screen says where its benefit came from, and
# --save keeps it with futureEarnings.
main_prompt="Select an item by using a mouse, arrows keys or press a highlighted letter"
e2e_start "$velmora" --earnings "$statement" --rules 2026 --save "$E2E_DIR/saved.json"
e2e_wait_for "VELMORA"
e2e_keys Tab Enter
e2e_wait_for "$main_prompt"
e2e_open_data_input 1 " Social Security "
e2e_assert_at 10 33 " 3437 "
e2e_assert_at 9 12 "Worked out from your record; redone as the wages change."
e2e_keys Enter
e2e_wait_gone " Social Security "
e2e_exit_by_menu
e2e_wait_exit
e2e_assert_exit_status 0
grep -q '"monthlyBenefit": 3437' "$E2E_DIR/saved.json" || e2e_fail "saved: $(cat "$E2E_DIR/saved.json")"
grep -q '"futureEarnings": 50000' "$E2E_DIR/saved.json" || e2e_fail "saved: $(cat "$E2E_DIR/saved.json")"
echo "earnings: ok"
