#!/usr/bin/env bash
# What a current-law user is told of a start, under the rules of 2027: a worker of 63 with
# wages of $100,000 this year and next, who starts at 68 and lives to 85, and a spouse of
# 58 who starts at 62 on the worker's record and lives to 80. The start catches up and
# falls behind again within the lives: the summary begins the verdict with the first
# crossing, the printed report gives the whole sentence with the dip, and the grid's
# crossover column names the age from which the start is behind again. The grid's starts
# at 63 and 64 show a first-year benefit of 0, and a note under the start table says the
# earnings test withheld it; its reading begins at the grid's first life, which reaches
# its start, not with "or less".
. "$(dirname "$0")/lib.sh"
velmora=$1
plan="$E2E_DIR/plan.json"
paper="$E2E_DIR/paper.txt"
main_prompt="Select an item by using a mouse, arrows keys or press a highlighted letter"
E2E_ENV=(SOURCE_DATE_EPOCH=1798761600)  # 1 January 2027
cat >"$plan" <<'PLAN'
{"rules": "2027", "currentAge": 63, "retirementAge": 68, "lifeExpectancy": 85,
 "monthlyBenefit": 3028, "spouseAge": 58, "spouseRetirementAge": 62,
 "spouseLifeExpectancy": 80, "earnedIncome": {"63": 100000, "64": 100000}}
PLAN
verdict="Your start catches up with the BASE CASE at your age 70, in 2034, but falls behind again from your age 83, in 2047, and stays behind to 85."

e2e_start "$velmora" --plan "$plan" --printer "$paper"
e2e_wait_for "VELMORA - rules of 2027"
e2e_keys Tab Enter
e2e_wait_for "$main_prompt"

# The summary, then the table.
e2e_keys M-r s
e2e_wait_for "Press any key to continue"
e2e_assert_at 16 8 "Your start: 68, January 2032"
e2e_assert_at 18 8 "Your start catches up with the BASE CASE at your age 70, in 2034,"
e2e_assert_at 19 8 "but falls behind again from your age 83, in 2047, and stays behind"
e2e_assert_at 20 8 "to 85.  "
e2e_assert_at 21 8 "(See the last column of the table on the next screen.)"
e2e_keys Space
e2e_wait_for "Use UP/Down keys to scroll data."
e2e_keys Enter
e2e_wait_gone "Use UP/Down keys to scroll data."

# The printed report ends with the verdict.
e2e_keys M-r p
e2e_wait_for "Please be sure that your printer is ready prior to continuing."
e2e_keys Enter
paper_has_verdict() { grep -qxF -- "$verdict" "$paper" 2>/dev/null; }
e2e_wait_until "the report's verdict with the dip" "$E2E_TIMEOUT" paper_has_verdict
e2e_wait_for "Printed to $paper"
e2e_keys Enter
e2e_wait_gone "Printed to $paper"

# The grid: the crossover with the dip, the withheld first years, the reading.
e2e_wait_for "$main_prompt"
e2e_keys M-r g
e2e_wait_for " START-AGE GRID "
e2e_wait_for "Crossover"
e2e_assert_contains "   63            0              -757          81"
e2e_assert_contains "   64            0              -606          82"
e2e_assert_contains "   65         2631              -404          83"
e2e_assert_contains "   68         3278              +242   70, behind from 83"
e2e_assert_contains "BASE CASE. A start that changes sides again within the lives names each"
e2e_assert_contains "benefit of a start at 63 or 64 is 0 because the earnings test withholds it"
e2e_keys Down Down
e2e_wait_for "against that year's wages; the months withheld raise the benefit from full"
e2e_keys End
e2e_wait_for "Reading: start at 63 if you live to 64, at 64 if you live to 65, at 65 from"
e2e_assert_not_contains "or less"
