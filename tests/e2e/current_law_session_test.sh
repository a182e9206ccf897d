#!/usr/bin/env bash
# A session under --rules 2026 as a married 62-year-old would have it: a married plan
# entered with the spouse's own benefit and survivor income filled down, the summary, the
# comparison table and the start-age grid shown, the report printed and the plan saved;
# the saved plan gives the same --csv as the same plan written by hand, and the printed
# report is the --report of the saved plan.
. "$(dirname "$0")/lib.sh"
velmora=$1
saved="$E2E_DIR/plan.json"
paper="$E2E_DIR/paper.txt"
main_prompt="Select an item by using a mouse, arrows keys or press a highlighted letter"
# 24 December 2026, so that the report's title line can be made again.
E2E_ENV=(SOURCE_DATE_EPOCH=1798070400)

e2e_start "$velmora" --rules 2026 --save "$saved" --printer "$paper"
e2e_wait_for "VELMORA - rules of 2026"
e2e_keys Tab Enter
e2e_wait_for "$main_prompt"
e2e_assert_at 25 4 "Rules of 2026"

# Ages: a start at 70, life to 85; a spouse of 60 who starts at 67 and lives to 95.
e2e_open_data_input 0 " Age/Spouse Data "
e2e_keys Down Down Enter
e2e_entry 70
for age in 85 60 67 95; do
  e2e_keys Down Enter
  e2e_entry "$age"
done
e2e_keys Escape
e2e_wait_gone " Age/Spouse Data "

# The benefit, then the spouse's own benefit, which the screen asks of a married worker.
e2e_open_data_input 1 " Social Security "
e2e_assert_contains "retirement age, from your Social Security statement."
e2e_keys Down
e2e_wait_for "Monthly benefit at full retirement age, now \$"
e2e_type 2400
e2e_keys Enter
e2e_wait_for "Monthly benefit, \$ =  2400"
e2e_entry 1100 "Spouse's own benefit at full retirement age, now \$0"
e2e_assert_at 11 12 "Spouse's own benefit at full retirement age, \$ =  1100"
e2e_keys Enter
e2e_wait_gone " Social Security "

# The survivor's other income at 86, filled down to the table's last age, 97.
e2e_open_data_input 3 " Income/Tax Data "
e2e_assert_contains "Arrows move, Enter types a value, F copies it to every later age"
e2e_assert_contains "S = the survivor's years, after your life expectancy"
e2e_keys Down Right Right Right Right Right Right Right Right Right Right Enter
e2e_entry 20000 "Other income at 86, now \$0"
e2e_keys f
e2e_wait_for "S97          0       20000"
e2e_assert_contains "S86  0       0       20000"
e2e_keys Escape
e2e_wait_gone " Income/Tax Data "

# The summary, then the table with the survivor's years.
e2e_keys M-r s
e2e_wait_for "Press any key to continue"
e2e_assert_contains "Rules of 2026"
e2e_assert_contains "Retirement Age, (ie/ 67)"
e2e_assert_row_contains 15 "Spouse's own benefit at full retirement age, \$              1100"
e2e_assert_at 16 8 "Your start: 70, January 2034"
e2e_assert_at 17 8 "Spouse's start: 67, January 2033"
e2e_assert_row_contains 18 "Your start catches up with the BASE CASE at your age"
e2e_keys Space
e2e_wait_for "Use UP/Down keys to scroll data."
e2e_assert_at 3 2 "Rules of 2026"
for _ in $(seq 20); do e2e_keys Down; done
e2e_wait_for "2061 S97"
e2e_assert_contains "S = the survivor's years, after your life expectancy"
e2e_keys Enter
e2e_wait_gone "Use UP/Down keys to scroll data."

# The grid of every start age, scrolled to its end and left.
e2e_keys M-r g
e2e_wait_for " START-AGE GRID "
e2e_assert_contains "Velmora decision grid, rules of 2026"
e2e_keys End
e2e_wait_for "Reading: "
e2e_keys PPage Home
e2e_wait_for "Velmora decision grid, rules of 2026"
e2e_keys Escape
e2e_wait_gone " START-AGE GRID "
e2e_assert_contains "$main_prompt"

# Print, which says where the report went, then leave through the exit screen of current
# law.
e2e_keys M-r p
e2e_wait_for "Please be sure that your printer is ready prior to continuing."
e2e_keys Enter
e2e_wait_for "Printed to $paper"
e2e_keys Enter
e2e_wait_gone "Printed to $paper"
e2e_assert_contains "$main_prompt"
e2e_keys M-f x
e2e_wait_for "< Exit Velmora >"
e2e_assert_not_contains "DOS"
e2e_keys Tab Enter
e2e_assert_exit_status 0

# The saved plan is the plan as entered: the same --csv as the same plan written out.
by_hand="$E2E_DIR/by-hand.json"
cat >"$by_hand" <<'PLAN'
{"rules": "2026", "retirementAge": 70, "lifeExpectancy": 85, "spouseAge": 60,
 "spouseRetirementAge": 67, "spouseLifeExpectancy": 95, "monthlyBenefit": 2400,
 "spouseOwnBenefit": 1100,
 "otherIncome": {"86": 20000, "87": 20000, "88": 20000, "89": 20000, "90": 20000,
                 "91": 20000, "92": 20000, "93": 20000, "94": 20000, "95": 20000,
                 "96": 20000, "97": 20000}}
PLAN
grep -q '"spouseOwnBenefit": 1100' "$saved" || e2e_fail "the saved plan lacks the spouse's own benefit: $(cat "$saved")"
"$velmora" --csv --plan "$saved" >"$E2E_DIR/saved.csv" || e2e_fail "--csv of the saved plan failed"
"$velmora" --csv --plan "$by_hand" >"$E2E_DIR/by-hand.csv" || e2e_fail "--csv of the plan by hand failed"
cmp -s "$E2E_DIR/saved.csv" "$E2E_DIR/by-hand.csv" ||
  e2e_fail "the saved plan's CSV differs: $(diff "$E2E_DIR/saved.csv" "$E2E_DIR/by-hand.csv" | head -5)"
# The survivor's income is taxed: 86 is the year of the worker's death, filed jointly;
# at 87 the survivor files single, has the 20,000 and pays tax on it.
awk -F, '$1 == 87 && $5 == 20000 && $7 > 0 { found = 1 } END { exit !found }' "$E2E_DIR/saved.csv" ||
  e2e_fail "the survivor's year 87 is not taxed: $(grep '^87,' "$E2E_DIR/saved.csv")"

# The printed report is the --report of the saved plan, title line and all.
SOURCE_DATE_EPOCH=1798070400 "$velmora" --report --plan "$saved" >"$E2E_DIR/report" ||
  e2e_fail "--report of the saved plan failed"
cmp -s "$E2E_DIR/report" "$paper" || e2e_fail "the printed report differs from --report: $(diff "$E2E_DIR/report" "$paper" | head -5)"
[ "$(head -n 1 "$paper")" = "Velmora report of 24 December 2026, plan $saved" ] ||
  e2e_fail "the report's title line is '$(head -n 1 "$paper")'"
grep -q "^2050 S86 " "$paper" || e2e_fail "the report does not mark the survivor's years"
tail -n 1 "$paper" | grep -q "^Your start catches up with the BASE CASE at your age [0-9]*, in 20[0-9][0-9]\.$" ||
  e2e_fail "the report ends with '$(tail -n 1 "$paper")'"
echo "current-law session: ok"
