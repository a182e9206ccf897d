#!/usr/bin/env bash
# The rules of 2026 in the real program: the title box and an instruction page under
# --rules 2026, the first line of --report, and the refusals of a wrong rule set.
. "$(dirname "$0")/lib.sh"
velmora=$1
out="$E2E_DIR/out"
err="$E2E_DIR/err"

# Headless: the report begins with its title line, of the day of the run, and names the
# rules on its second; without --rules, and with --rules 1994, it is the report of 1994
# byte for byte.
e2e_expect 0 --report --rules 2026
head -n 1 "$out" | grep -Eq "^Velmora report of [0-9]{1,2} [A-Z][a-z]+ [0-9]{4}$" ||
  e2e_fail "the 2026 report begins with '$(head -n 1 "$out")'"
[ "$(sed -n 2p "$out")" = "Rules of 2026: Social Security and federal income tax as in force in 2026" ] ||
  e2e_fail "the 2026 report's second line is '$(sed -n 2p "$out")'"
sed -n 8p "$out" | grep -q "^Your Input Data" || e2e_fail "the 2026 report has no input data after its first lines"
e2e_expect 0 --report
cp "$out" "$E2E_DIR/report1994"
[ -z "$(head -n 1 "$out")" ] || e2e_fail "the 1994 report begins with '$(head -n 1 "$out")'"
e2e_expect 0 --report --rules=1994
cmp -s "$out" "$E2E_DIR/report1994" || e2e_fail "--rules 1994 changed the report"
e2e_expect 0 --csv --rules 2026
[ "$(head -n 1 "$out")" = "age,year,earnedIncome,spouseEarnedIncome,otherIncome,baseBenefit,baseTax,baseNetIncome,optionBenefit,optionTax,optionNetIncome,yearlyDifference,cumulativeWithInterest" ] ||
  e2e_fail "the 2026 CSV's header is '$(head -n 1 "$out")'"

# The anchors of the rules of 2026, each a plan and the figures of one row of its CSV:
# a start at 62 pays 70 % and one at 70 124 % of $1000 at full retirement age 67; a
# spouse starting at 62 gets 32.5 %; a survivor from 60 gets 71.5 % of the benefit at
# full age, also when the worker started early; each monthly amount is paid truncated to
# the dollar ($2,333, $2,888, $3,599 and $4,132 on $3,333, and $1,666 for the spouse at
# full age); a spouse who delays gets the larger of own and spouse benefit ($1,200 on
# $2,400 with $1,100 of own started at 68); the widow(er)'s limit after the survivor's
# reduction ($1,430 at 60, $1,592 at 62 as paid of 1,592.86, $1,650 from 63 for $2,000
# claimed at 62); the
# worked tax case of 3,598; and the earnings test, withholding the whole year and paying
# from 67 as for a start at 63.
e2e_csv_anchors '"rules": "2026", "colaRate": 0, "inflationRate": 0' <<'ANCHORS'
"retirementAge": 62|62|optionBenefit|8400
"retirementAge": 70|70|optionBenefit|14880
"retirementAge": 62, "spouseAge": 62, "spouseRetirementAge": 62|62|optionBenefit|12300
"retirementAge": 62, "lifeExpectancy": 63, "spouseAge": 55, "spouseRetirementAge": 67|67|baseBenefit|8580
"retirementAge": 62, "lifeExpectancy": 63, "spouseAge": 55, "spouseRetirementAge": 67|67|optionBenefit|8580
"retirementAge": 62, "monthlyBenefit": 3333|62|optionBenefit|27996
"retirementAge": 65, "monthlyBenefit": 3333|65|optionBenefit|34656
"retirementAge": 68, "monthlyBenefit": 3333|68|optionBenefit|43188
"retirementAge": 70, "monthlyBenefit": 3333|70|optionBenefit|49584
"retirementAge": 67, "monthlyBenefit": 3333, "spouseAge": 62, "spouseRetirementAge": 67|67|baseBenefit|59988
"retirementAge": 62, "monthlyBenefit": 2400, "spouseAge": 62, "spouseRetirementAge": 68, "spouseOwnBenefit": 1100|68|optionBenefit|34560
"retirementAge": 62, "monthlyBenefit": 2000, "lifeExpectancy": 66, "spouseAge": 55, "spouseRetirementAge": 62|67|optionBenefit|17160
"retirementAge": 62, "monthlyBenefit": 2000, "lifeExpectancy": 68, "spouseAge": 55, "spouseRetirementAge": 62|69|optionBenefit|19104
"retirementAge": 62, "monthlyBenefit": 2000, "lifeExpectancy": 69, "spouseAge": 55, "spouseRetirementAge": 62|70|optionBenefit|19800
"otherIncome": {"67": 40000}|67|baseBenefit|12000
"otherIncome": {"67": 40000}|67|baseTax|3598
"retirementAge": 62, "earnedIncome": {"62": 44480}|62|optionBenefit|0
"retirementAge": 62, "earnedIncome": {"62": 44480}|66|optionBenefit|8400
"retirementAge": 62, "earnedIncome": {"62": 44480}|67|optionBenefit|9000
ANCHORS
echo "anchors of 2026: ok"

# The plan file's rules, and the command line over them.
echo '{"rules": "2026", "spouseAge": 60, "spouseOwnBenefit": 700}' >"$E2E_DIR/plan2026.json"
e2e_expect 0 --report --plan "$E2E_DIR/plan2026.json"
sed -n 2p "$out" | grep -q "^Rules of 2026" || e2e_fail "the plan's rules were not taken"
e2e_expect 2 --report --rules 1994 --plan "$E2E_DIR/plan2026.json"
grep -qF "spouseOwnBenefit: is used only by the rules of current law (2026 or 2027)" "$err" ||
  e2e_fail "the 1994 refusal says: $(cat "$err")"
[ ! -s "$out" ] || e2e_fail "a refused plan wrote a report"

# A wrong rule set is refused with the accepted ones named.
e2e_expect 2 --rules 2025
grep -qF -- "--rules must be 1994, 2026, 2027 or current, not '2025'" "$err" || e2e_fail "--rules 2025 says: $(cat "$err")"
echo '{"rules": "current"}' >"$E2E_DIR/bad.json"
e2e_expect 2 --csv --plan "$E2E_DIR/bad.json"
grep -qF "rules: must be \"1994\", \"2026\" or \"2027\", not \"current\"" "$err" || e2e_fail "rules field: $(cat "$err")"
e2e_expect 0 --help
grep -qF -- "--rules YEAR" "$out" || e2e_fail "--help lacks --rules"

# Interactive: the title box names the rules, the pages give the figures of 2026.
e2e_start "$velmora" --rules 2026
e2e_wait_for "VELMORA - rules of 2026"
e2e_assert_at 13 29 "VELMORA - rules of 2026"
e2e_assert_contains "Use Tab key to highlight selection, then press Enter."
e2e_keys Enter  # Color
e2e_wait_for "Select an item by using a mouse, arrows keys or press a highlighted letter"
e2e_keys i e
e2e_wait_for "INFO - EARNED INCOME"
e2e_assert_contains "\$24,480 a year under full retirement age"
e2e_assert_not_contains "\$930"
e2e_keys Enter
e2e_wait_gone "INFO - EARNED INCOME"
e2e_keys i l
e2e_wait_for "INFO - LOGIC / EQUATIONS"
e2e_assert_contains "Taxes follow the seven brackets of 2026, from 10% to 37%."
e2e_keys Enter
e2e_wait_for "breakeven point"
e2e_keys Enter
e2e_wait_gone "breakeven point"
e2e_keys f x
e2e_wait_for "Press Tab to Select and then press Enter"
e2e_keys Tab Enter
e2e_assert_exit_status 0
echo "rules 2026: ok"
