#!/usr/bin/env bash
# --spouse-earnings in the real program: the spouse's own benefit and age from a
# statement file and from a typed record under 2026 and 2027, the same figures in every
# output as a plan that gives them, --explain with both records, the refusals, and the
# Social Security screen and --save of a run with the spouse's record.
. "$(dirname "$0")/lib.sh"
velmora=$1
data=$(cd "$(dirname "$0")/../cli/data" && pwd)
worker=$data/sample-statement.xml
out="$E2E_DIR/out"
err="$E2E_DIR/err"
expect() {  # the status, then the arguments
  local want=$1
  shift
  e2e_expect "$want" SOURCE_DATE_EPOCH=1798000000 "$@"
}

# A spouse born 10 May 1966 (60 in 2026, 61 in 2027) with $40,000 taxed in 2024, $45,000
# in 2025 and 2026 not yet posted; the same record typed.
spouse=$E2E_DIR/spouse.xml
typed=$E2E_DIR/spouse.csv
earnings() {
  printf '<osss:Earnings startYear="%s" endYear="%s"><osss:FicaEarnings>%s</osss:FicaEarnings>' \
    "$1" "$1" "$2"
  printf '<osss:MedicareEarnings>%s</osss:MedicareEarnings></osss:Earnings>\n' "$2"
}
{
  echo '<?xml version="1.0" encoding="UTF-8"?>'
  echo '<osss:OnlineSocialSecurityStatementData xmlns:osss="http://ssa.gov/osss/schemas/2.0">'
  echo '<osss:UserInformation><osss:DateOfBirth>1966-05-10</osss:DateOfBirth></osss:UserInformation>'
  echo '<osss:EarningsRecord>'
  earnings 2024 40000
  earnings 2025 45000
  earnings 2026 -1
  echo '</osss:EarningsRecord></osss:OnlineSocialSecurityStatementData>'
} >"$spouse"
printf '2024,40000\n2025,45000\n2026,-1\n' >"$typed"

# The spouse's own benefit, worked by hand by SSA's formula (earnings.md, Handbook 701):
# the years to come before 62 (the year of 61 being 2027) bring the last posted year,
# $45,000; the plan gives no spouseEarnedIncome, so the years from 62 count 0.
# - 2026: indexing year min(1966 + 60, 2026 - 2) = 2024, so no year is indexed:
#   40,000 + 45,000 (2025) + 45,000 (2026) + 45,000 (2027) = $175,000; / 420 = 416.67,
#   AIME $416; 90 % below the first bend point of 2026 ($1,286): $374.40, so $374.
# - 2027: indexing year 2025; 2024 is indexed by 72,800.33 / 69,846.57 (ssa-awi.csv):
#   $41,691.57; with 3 x $45,000 $176,691.57; / 420 = 420.69, AIME $420; 90 %: $378.00.
own_benefit() { sed -n "s/^Spouse's own benefit at full retirement age, \\$ *\\([0-9]*\\) *$/\\1/p" "$out"; }
for case in "2026 60 374" "2027 61 378"; do
  read -r year age want <<<"$case"
  echo '{"colaRate": 0, "inflationRate": 0}' >"$E2E_DIR/plan.json"
  echo "{\"spouseAge\": $age, \"colaRate\": 0, \"inflationRate\": 0}" >"$E2E_DIR/typed-plan.json"
  for record in "$spouse" "$typed"; do
    plan=$E2E_DIR/plan.json
    [ "$record" = "$typed" ] && plan=$E2E_DIR/typed-plan.json
    expect 0 --spouse-earnings "$record" --rules "$year" --report --plan "$plan"
    [ "$(own_benefit)" = "$want" ] || e2e_fail "$record under $year: own benefit '$(own_benefit)'"
    grep -qE "^Current Age +62  $age $" "$out" || e2e_fail "$record under $year: $(grep 'Current Age' "$out")"
  done
done

# Every output takes the spouse's benefit, date of birth and age as a plan that gives them
# does: the same bytes, under the same plan name.
same_as_plan() {  # the plan's fields, then the output's options
  local fields=$1
  shift
  echo '{"sex": "female", "spouseSex": "male"}' >"$E2E_DIR/feed.json"
  expect 0 --spouse-earnings "$spouse" --rules 2026 --plan "$E2E_DIR/feed.json" "$@"
  mv "$out" "$E2E_DIR/with-record"
  echo "{\"sex\": \"female\", \"spouseSex\": \"male\", $fields}" >"$E2E_DIR/feed.json"
  expect 0 --rules 2026 --plan "$E2E_DIR/feed.json" "$@"
  cmp -s "$out" "$E2E_DIR/with-record" || e2e_fail "velmora $* differs from the plan of {$fields}"
}
for mode in --report --csv --grid "--grid --csv" "--chart -"; do
  # shellcheck disable=SC2086  # the mode's words are options of their own
  same_as_plan '"spouseAge": 60, "spouseBirthDate": "1966-05-10", "spouseOwnBenefit": 374' $mode
done
# The odds of a spouse born in May search every start month over lives that each end within
# a year, each a run of its own; a birth on 2 January, whose lives end in January, keeps
# the test short (the odds of mid-year births are tested in the views' tests).
whole_spouse=$spouse
spouse=$E2E_DIR/january.xml
sed 's/1966-05-10/1966-01-02/' "$whole_spouse" >"$spouse"
same_as_plan '"spouseAge": 60, "spouseBirthDate": "1966-01-02", "spouseOwnBenefit": 374' --odds
spouse=$whole_spouse
expect 0 --spouse-earnings "$spouse" --rules 2026 --csv
mv "$out" "$E2E_DIR/with-record"
expect 0 --rules 2026 --csv
! cmp -s "$out" "$E2E_DIR/with-record" || e2e_fail "the spouse's record changes nothing in --csv"

# --explain with both records: each working headed by whose it is, the worker's first.
expect 0 --earnings "$worker" --spouse-earnings "$spouse" --rules 2026 --explain
grep -n "benefit from the earnings record" "$out" >"$E2E_DIR/headings"
[ "$(cut -d: -f2- "$E2E_DIR/headings")" = "Your benefit from the earnings record $worker
Your spouse's benefit from the earnings record $spouse" ] || e2e_fail "headings: $(cat "$E2E_DIR/headings")"
for words in 'Monthly benefit at full retirement age (monthlyBenefit): $3,437.' \
  "Rules of 2026; born 1966-05-10, age 60 in 2026." \
  "Years before 62 not posted, and those from 2026 on: \$45,000 a year (the last" \
  "year posted)." \
  "2027   61     45,000.00  184,500  1.0000000     45,000.00    *  last year posted" \
  "2028   62          0.00  184,500  1.0000000          0.00    *  spouseEarnedIncome" \
  'Average indexed monthly earnings (AIME): that / 420, rounded down: $416.' \
  'Monthly benefit at full retirement age (spouseOwnBenefit): $374.'; do
  grep -qxF -- "$words" "$out" || e2e_fail "--explain lacks '$words': $(cat "$out")"
done
expect 0 --spouse-earnings "$typed" --rules 2027 --explain --plan "$E2E_DIR/typed-plan.json"
grep -qxF "Rules of 2027; born in 1966 (from spouseAge), age 61 in 2027." "$out" ||
  e2e_fail "the typed record's working: $(head -n 3 "$out")"
grep -qxF 'Primary insurance amount (PIA): $378.00, rounded down to the dime: $378.00.' "$out" ||
  e2e_fail "the typed record's working: $(cat "$out")"

# Refusals: status 2 and one line naming the fault, nothing on standard output.
refused() {  # the message, then the arguments
  local want=$1
  shift
  expect 2 "$@"
  [ "$(cat "$err")" = "velmora: $want" ] || e2e_fail "velmora $* says '$(cat "$err")', not '$want'"
  [ ! -s "$out" ] || e2e_fail "velmora $* wrote to standard output"
}
refused "$spouse: an earnings record is worked out with the published figures of today, and this plan follows the rules of 1994; choose current law with --rules current (the rules of 2027)" \
  --spouse-earnings "$spouse" --csv
refused "$typed: the spouse's record gives no date of birth and the plan no spouse; give the spouse's age as spouseAge in the plan (--plan FILE)" \
  --spouse-earnings "$typed" --rules 2026 --csv
echo '{"spouseAge": 59}' >"$E2E_DIR/older.json"
refused "$E2E_DIR/older.json: spouseAge: 59 does not agree with the date of birth 1966-05-10 in $spouse, who attains 60 in 2026; change spouseAge to 60 or leave it out" \
  --spouse-earnings "$spouse" --rules 2026 --plan "$E2E_DIR/older.json" --report
sed 's/1966-05-10/1950-05-10/' "$spouse" >"$E2E_DIR/old.xml"
refused "the date of birth 1950-05-10 in $E2E_DIR/old.xml gives 76 in 2026, and Velmora plans for spouse's ages from 20 to 70 (to 99 for one who already receives a benefit, with spouseStarted)" \
  --spouse-earnings "$E2E_DIR/old.xml" --rules 2026 --grid
printf '2024,40000\n2024,1\n' >"$E2E_DIR/twice.csv"
refused "$E2E_DIR/twice.csv:2: year: gives the year 2024 a second time (first on line 1)" \
  --spouse-earnings "$E2E_DIR/twice.csv" --rules 2026 --plan "$E2E_DIR/typed-plan.json" --csv
refused "--save and --spouse-earnings name the same file, $spouse; an output must not be written into an input" \
  --spouse-earnings "$spouse" --rules 2026 --save "$spouse"
refused "--chart and --spouse-earnings name the same file, $spouse; an output must not be written into an input" \
  --spouse-earnings "$spouse" --rules 2026 --chart "$spouse"
refused "--printer and --spouse-earnings name the same file, $spouse; an output must not be written into an input" \
  --spouse-earnings "$spouse" --rules 2026 --printer "$spouse"

# On the screens: the Social Security screen shows the spouse's own benefit, and --save
# keeps it with the spouse's age and date of birth; the saved plan reads back with them.
main_prompt="Select an item by using a mouse, arrows keys or press a highlighted letter"
e2e_start "$velmora" --spouse-earnings "$spouse" --rules 2026 --save "$E2E_DIR/saved.json"
e2e_wait_for "VELMORA"
e2e_keys Tab Enter
e2e_wait_for "$main_prompt"
e2e_open_data_input 1 " Social Security "
e2e_assert_row_contains 11 "Spouse's own benefit at full retirement age, \$ =  374"
e2e_keys Enter
e2e_wait_gone " Social Security "
e2e_exit_by_menu
e2e_wait_exit
e2e_assert_exit_status 0
for field in '"spouseAge": 60' '"spouseBirthDate": "1966-05-10"' '"spouseOwnBenefit": 374'; do
  grep -qF "$field" "$E2E_DIR/saved.json" || e2e_fail "saved without $field: $(cat "$E2E_DIR/saved.json")"
done
expect 0 --plan "$E2E_DIR/saved.json" --report
[ "$(own_benefit)" = 374 ] || e2e_fail "the saved plan reads back with $(own_benefit)"
echo "spouse earnings: ok"
