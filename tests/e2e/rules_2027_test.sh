#!/usr/bin/env bash
# The rules of 2027 and the default VELMORA_RULES chooses, in the real program: the
# anchors of 2027 through --csv, the report's first line, the title box and instruction
# pages with the figures of 2027, the order in which --rules, the plan file and
# VELMORA_RULES win, and the refusal of a bad value before the terminal is touched.
. "$(dirname "$0")/lib.sh"
velmora=$1
out="$E2E_DIR/out"
err="$E2E_DIR/err"

# The line of a report that names the rules: the second, after the title line.
rules_line() { sed -n 2p "$out"; }
line2027="Rules of 2027: Social Security and federal income tax as in force in 2027"
line2026="Rules of 2026: Social Security and federal income tax as in force in 2026"

# The anchors of 2027, each a plan and the figures of one row of its CSV: a worker of 62
# (born 1965) gets 70 % of $1000 at 62 and 124 % at 70; the worked tax cases of 3,524 (at
# 67 in 2032) and 1,580 (at 65 in 2027, with the senior deduction); the earnings test
# above $25,560, which withholds the whole year at 45,560 and nothing at 25,560.
e2e_csv_anchors '"rules": "2027", "colaRate": 0, "inflationRate": 0' <<'ANCHORS'
"retirementAge": 62|62|optionBenefit|8400
"retirementAge": 70|70|optionBenefit|14880
"retirementAge": 65, "otherIncome": {"67": 40000}|67|baseBenefit|12000
"retirementAge": 65, "otherIncome": {"67": 40000}|67|baseTax|3524
"currentAge": 65, "retirementAge": 67, "otherIncome": {"65": 40000}|65|baseTax|1580
"retirementAge": 62, "earnedIncome": {"62": 45560}|62|optionBenefit|0
"retirementAge": 62, "earnedIncome": {"62": 45560}|67|optionBenefit|9000
"retirementAge": 62, "earnedIncome": {"62": 25560}|62|optionBenefit|8400
ANCHORS
# --rules 2027 over the file's 2027 is the same; --rules 2026 applies 2026's 24,480.
e2e_expect 0 --csv --rules 2026 --plan "$E2E_DIR/anchor.json"
[ "$(e2e_csv_cell 62 optionBenefit)" = 7860 ] || e2e_fail "2026's earnings test at 25,560 pays $(e2e_csv_cell 62 optionBenefit)"
echo "anchors of 2027: ok"

# The report names the rules of its year; without any choice it is the report of 1994.
e2e_expect 0 --report
cp "$out" "$E2E_DIR/report1994"
e2e_expect 0 --report --rules 2027
[ "$(rules_line)" = "$line2027" ] || e2e_fail "the 2027 report begins with '$(rules_line)'"

# VELMORA_RULES chooses when neither --rules nor the plan file does; the plan file wins
# over it, and --rules over both.
echo '{"rules": "1994"}' >"$E2E_DIR/plan1994.json"
echo '{"currentAge": 63}' >"$E2E_DIR/plain.json"
e2e_expect 0 VELMORA_RULES=2027 --report
[ "$(rules_line)" = "$line2027" ] || e2e_fail "VELMORA_RULES=2027 gave '$(rules_line)'"
e2e_expect 0 VELMORA_RULES=2027 --report --plan "$E2E_DIR/plain.json"
[ "$(rules_line)" = "$line2027" ] || e2e_fail "a plan without rules under VELMORA_RULES=2027 gave '$(rules_line)'"
e2e_expect 0 VELMORA_RULES=2027 --report --plan "$E2E_DIR/plan1994.json"
cmp -s "$out" "$E2E_DIR/report1994" || e2e_fail "the plan file's 1994 did not win over VELMORA_RULES"
e2e_expect 0 VELMORA_RULES=2027 --report --rules 2026
[ "$(rules_line)" = "$line2026" ] || e2e_fail "--rules 2026 did not win: '$(rules_line)'"
e2e_expect 0 VELMORA_RULES=1994 --report
cmp -s "$out" "$E2E_DIR/report1994" || e2e_fail "VELMORA_RULES=1994 changed the report"

# A value that names no rule set is refused, naming the variable and the accepted ones,
# even where --rules would win.
for value in 2025 "" Current; do
  e2e_expect 2 "VELMORA_RULES=$value" --report
  grep -qxF "velmora: VELMORA_RULES: must be 1994, 2026, 2027 or current, not '$value'" "$err" ||
    e2e_fail "VELMORA_RULES=$value says: $(cat "$err")"
  [ ! -s "$out" ] || e2e_fail "VELMORA_RULES=$value wrote a report"
done
e2e_expect 2 VELMORA_RULES=2028 --csv --rules 2027
grep -qF "VELMORA_RULES: must be" "$err" || e2e_fail "a bad VELMORA_RULES beside --rules says: $(cat "$err")"
e2e_expect 0 --help
grep -qF -- "--rules 2027" "$out" || e2e_fail "--help does not name --rules 2027"
grep -qF "VELMORA_RULES" "$out" || e2e_fail "--help does not name VELMORA_RULES"
echo "VELMORA_RULES: ok"

# A bad VELMORA_RULES typed in a shell: the message stands under the command line, on
# the shell's screen, which the program never took over.
e2e_start_shell
e2e_command "VELMORA_RULES=2025 '$velmora'; echo \"ended with \$?\""
e2e_wait_for "ended with 2"
e2e_assert_contains "velmora: VELMORA_RULES: must be 1994, 2026, 2027 or current, not '2025'"
e2e_assert_row_contains 1 "${E2E_PROMPT}VELMORA_RULES=2025"
e2e_tmux kill-server

# Interactive under VELMORA_RULES=2027: the title box names 2027, the pages give the
# figures of 2027 and none of 2026.
E2E_ENV=(VELMORA_RULES=2027)
e2e_start "$velmora"
e2e_wait_for "VELMORA - rules of 2027"
e2e_assert_at 13 29 "VELMORA - rules of 2027"
e2e_keys Enter  # Color
e2e_wait_for "Select an item by using a mouse, arrows keys or press a highlighted letter"
e2e_keys i e
e2e_wait_for "INFO - EARNED INCOME"
e2e_assert_contains "The exempt amount of 2027, kept in 2027 dollars for every year:"
e2e_assert_contains "\$25,560 a year under full retirement age"
e2e_assert_not_contains "\$24,480"
e2e_keys Enter
e2e_wait_gone "INFO - EARNED INCOME"
e2e_keys i t
e2e_wait_for "TAXES YOU PAY ON SOCIAL SECURITY INCOME"
e2e_assert_contains "\$16,600"
e2e_assert_not_contains "\$16,100"
e2e_assert_not_contains "2026"
e2e_keys Enter
e2e_wait_gone "TAXES YOU PAY ON SOCIAL SECURITY INCOME"
e2e_keys f x
e2e_wait_for "Press Tab to Select and then press Enter"
e2e_keys Tab Enter
e2e_assert_exit_status 0
echo "rules 2027: ok"
