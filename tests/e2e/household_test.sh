#!/usr/bin/env bash
# The household by month in the real program, from plan files: the anchors of the
# household sheet in the CSV, the report and the screen's comparison table (2027 rules,
# $1,000 at full retirement age unless a plan says otherwise, every rate 0, today January
# 2027), with dates of birth, starts in years and months, a start already made and a
# survivor on either record.
. "$(dirname "$0")/lib.sh"
velmora=$1
export SOURCE_DATE_EPOCH=1798761600 # 1 January 2027
main_prompt="Select an item by using a mouse, arrows keys or press a highlighted letter"

# The figure of a row of the report or of the screen's table, found by the worker's age
# (after the year, an S before it in the survivor's years): the BASE CASE benefit is the
# eighth figure from the row's end, the OPTION CASE's the fifth.
row_figure() {  # age, column, then the rows on standard input
  awk -v age="$1" -v column="$2" '
    { gsub(/║/, ""); n = split($0, f, " "); a = f[2]; sub(/^S/, "", a)
      if (f[1] ~ /^[0-9][0-9][0-9][0-9]$/ && a == age) {
        print (column == "baseBenefit") ? f[n - 7] : f[n - 4]; exit } }'
}

# The comparison table on screen of the plan in $E2E_DIR/anchor.json; the summary before
# it lands in $E2E_DIR/summary.
screen_table() {
  E2E_ENV=(SOURCE_DATE_EPOCH="$SOURCE_DATE_EPOCH")
  e2e_start "$velmora" --plan "$E2E_DIR/anchor.json"
  e2e_wait_for "VELMORA - rules of 2027"
  e2e_keys Tab Enter
  e2e_wait_for "$main_prompt"
  e2e_keys M-r s
  e2e_wait_for "Press any key to continue"
  e2e_screen >"$E2E_DIR/summary"
  e2e_keys Space
  e2e_wait_for "Use UP/Down keys to scroll data."
  e2e_screen
  e2e_keys Enter
  e2e_wait_gone "Use UP/Down keys to scroll data."
  e2e_exit_by_menu
  e2e_wait_exit
  e2e_assert_exit_status 0
  e2e_tmux kill-server
}

# Lines PLAN|AGE|COLUMN|FIGURE as e2e_csv_anchors reads them, each held in the CSV, the
# report and on screen.
anchors_everywhere() {
  local fields=$1 plan age column want
  e2e_csv_anchors "$fields" <"$E2E_DIR/anchors"
  while IFS='|' read -r plan age column want; do
    echo "{$fields, $plan}" >"$E2E_DIR/anchor.json"
    e2e_expect 0 --report --plan "$E2E_DIR/anchor.json"
    got=$(row_figure "$age" "$column" <"$E2E_DIR/out")
    [ "$got" = "$want" ] || e2e_fail "{$plan}: the report's $column at $age is '$got', not $want"
    got=$(screen_table | row_figure "$age" "$column")
    [ "$got" = "$want" ] || e2e_fail "{$plan}: the screen's $column at $age is '$got', not $want"
  done <"$E2E_DIR/anchors"
}

# A start at 62 is 59 months early for one born on 3 May 1965 (first month June 2027):
# $704 for June to December; born on the 2nd, 62 throughout May and 60 months early:
# $700 for eight months; born on the 1st, May too, but 59 months before April 2032: $704.
# Born 15 June 1960 with $2,000: full retirement age in June 2027; a start at 68 and 5
# months (November 2028) pays $2,093 to December 2028 and $2,226 from January 2029, one
# at 70 (June 2030) $2,480 at once. A survivor of a $2,000 start at 62 receives $1,592 at
# 62, not $1,592.86; of a $3,333 start at 70, $2,955 at 60 (71.5 % of 4,132.90). A claim
# this month at 64 (born 2 January 1963, full retirement age 67) is 36 months early: $800
# for the twelve months of 2027. A spouse who has received since January 2024 at 65 and
# 0 months (born 1959, full retirement age 66 and 10 months: 22 months early, 12 2/9 %
# less) gets $965 of $1,100 in both cases.
cat >"$E2E_DIR/anchors" <<'ANCHORS'
"birthDate": "1965-05-03", "retirementAge": 62|62|optionBenefit|4928
"birthDate": "1965-05-02", "retirementAge": 62|62|optionBenefit|5600
"birthDate": "1965-05-01", "retirementAge": 62|62|optionBenefit|5632
"birthDate": "1960-06-15", "monthlyBenefit": 2000, "retirementAge": 68, "retirementMonths": 5|68|optionBenefit|4186
"birthDate": "1960-06-15", "monthlyBenefit": 2000, "retirementAge": 68, "retirementMonths": 5|69|optionBenefit|26712
"birthDate": "1960-06-15", "monthlyBenefit": 2000, "retirementAge": 70|70|optionBenefit|17360
"currentAge": 66, "started": "2023-01", "monthlyBenefit": 2000, "lifeExpectancy": 66, "spouseAge": 61, "spouseRetirementAge": 67, "spouseLifeExpectancy": 90|67|optionBenefit|19104
"currentAge": 66, "started": "2023-01", "monthlyBenefit": 2000, "lifeExpectancy": 66, "spouseAge": 61, "spouseRetirementAge": 67, "spouseLifeExpectancy": 90|67|baseBenefit|19104
"currentAge": 67, "monthlyBenefit": 3333, "retirementAge": 70, "lifeExpectancy": 72, "spouseAge": 54, "spouseRetirementAge": 67, "spouseLifeExpectancy": 90|73|optionBenefit|35460
"currentAge": 64, "retirementAge": 64|64|optionBenefit|9600
"currentAge": 62, "monthlyBenefit": 0, "retirementAge": 67, "spouseAge": 68, "spouseStarted": "2024-01", "spouseOwnBenefit": 1100, "spouseLifeExpectancy": 90|62|baseBenefit|11580
"currentAge": 62, "monthlyBenefit": 0, "retirementAge": 67, "spouseAge": 68, "spouseStarted": "2024-01", "spouseOwnBenefit": 1100, "spouseLifeExpectancy": 90|62|optionBenefit|11580
ANCHORS
anchors_everywhere '"rules": "2027", "colaRate": 0, "inflationRate": 0, "interestRate": 0'
# A claim this month, on 1 July 2027: the start at 64 is taken from July, 30 months early
# (83 1/3 %): $833 for six months.
echo '"currentAge": 64, "retirementAge": 64|64|optionBenefit|4998' >"$E2E_DIR/anchors"
SOURCE_DATE_EPOCH=1814400000 anchors_everywhere '"rules": "2027", "colaRate": 0, "inflationRate": 0'
echo "anchors of the household: ok"

# The same household entered either way round gives the same rows: a two-earner couple,
# each with wages, a record and a start of their own.
couple() {  # the worker's fields, then the spouse's, each a "name": value list
  echo "{\"rules\": \"2027\", \"colaRate\": 0, \"inflationRate\": 0, \"interestRate\": 0, $1, $2}"
}
# The one born in 1964 earns $50,000 in 2027, the other $40,000 in 2028; the tables are
# kept at the ages of whoever is entered as the worker.
couple '"birthDate": "1964-03-10", "monthlyBenefit": 2800, "retirementAge": 66, "retirementMonths": 4, "lifeExpectancy": 80, "earnedIncome": {"63": 50000}' \
  '"spouseBirthDate": "1966-09-20", "spouseOwnBenefit": 1200, "spouseRetirementAge": 62, "spouseLifeExpectancy": 92, "spouseEarnedIncome": {"64": 40000}' \
  >"$E2E_DIR/one.json"
couple '"birthDate": "1966-09-20", "monthlyBenefit": 1200, "retirementAge": 62, "lifeExpectancy": 92, "earnedIncome": {"62": 40000}' \
  '"spouseBirthDate": "1964-03-10", "spouseOwnBenefit": 2800, "spouseRetirementAge": 66, "spouseRetirementMonths": 4, "spouseLifeExpectancy": 80, "spouseEarnedIncome": {"61": 50000}' \
  >"$E2E_DIR/other.json"
by_year() {  # year, then the household's benefits and taxes of both cases, sorted by year
  awk -F, 'NR == 1 { for (i = 1; i <= NF; i++) k[$i] = i; next }
    { print $k["year"], $k["baseBenefit"], $k["baseTax"], $k["optionBenefit"], $k["optionTax"] }' \
    "$E2E_DIR/out"
}
e2e_expect 0 --csv --plan "$E2E_DIR/one.json"
by_year >"$E2E_DIR/one.rows"
e2e_expect 0 --csv --plan "$E2E_DIR/other.json"
by_year >"$E2E_DIR/other.rows"
[ -s "$E2E_DIR/one.rows" ] || e2e_fail "the couple has no rows"
cmp -s "$E2E_DIR/one.rows" "$E2E_DIR/other.rows" ||
  e2e_fail "the couple entered the other way round differs: $(diff "$E2E_DIR/one.rows" "$E2E_DIR/other.rows" | head -n 4)"
echo "either way round: ok"

# The report and the summary tell the start at 68 and 5 months with its month.
echo '{"rules": "2027", "birthDate": "1960-06-15", "retirementAge": 68, "retirementMonths": 5}' \
  >"$E2E_DIR/anchor.json"
e2e_expect 0 --report --plan "$E2E_DIR/anchor.json"
grep -q "^Your start: 68 and 5 months, November 2028$" "$E2E_DIR/out" ||
  e2e_fail "the report does not tell the start: $(grep -i "start:" "$E2E_DIR/out")"
screen_table >/dev/null
grep -qF "68 and 5 months, November 2028" "$E2E_DIR/summary" ||
  e2e_fail "the summary does not tell the start"
echo "the start told: ok"
