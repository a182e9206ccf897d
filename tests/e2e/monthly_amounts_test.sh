#!/usr/bin/env bash
# A worker of 62 with $3,000 at full retirement age who starts at 70 and a spouse of 60
# with $1,100 of own benefit who starts at 63, on 3 January 2027 under the 2027 rules:
# the summary's "Penalty for early start" counts the spouse's own reduction, and its
# second page (M) tells in dollars a month what each is paid at each start and what the
# survivor receives after the first death. Without dates of birth both attain every age
# in January (full retirement ages January 2032 and January 2034); worked from
# household.md's amounts: the spouse's own benefit at 63, 48 months early, is
# 36 x 5/9 % + 12 x 5/12 % = 25 % off, $825, $275 less; the spouse part ($1,500 - $1,100)
# is first paid at the worker's start in January 2035, past the spouse's full age, whole;
# the worker's 36 months of credit are 24 %, $3,720. The worker dies first, in January
# 2051: the spouse, past full age, receives the $3,720 the worker was paid, or $3,000 in
# the BASE CASE.
. "$(dirname "$0")/lib.sh"
velmora=$1
main_prompt="Select an item by using a mouse, arrows keys or press a highlighted letter"
E2E_ENV=(SOURCE_DATE_EPOCH=1798934400) # 3 January 2027

cat >"$E2E_DIR/plan.json" <<'PLAN'
{"rules": "2027", "retirementAge": 70, "lifeExpectancy": 85, "spouseAge": 60,
 "spouseRetirementAge": 63, "spouseLifeExpectancy": 92, "monthlyBenefit": 3000,
 "spouseOwnBenefit": 1100}
PLAN

e2e_start "$velmora" --plan "$E2E_DIR/plan.json"
e2e_wait_for "VELMORA - rules of 2027"
e2e_keys Tab Enter
e2e_wait_for "$main_prompt"

e2e_keys M-r s
e2e_wait_for "M: monthly amounts.  Press any key to continue"
e2e_assert_row_contains 13 "Penalty for early start, \$/mo"
e2e_assert_at 13 60 " 0     -275 "
e2e_assert_row_contains 17 "Spouse's start: 63, January 2030"

e2e_type m
e2e_wait_for "Paid a month in today's dollars, once both have started:"
e2e_assert_at 7 8 "                    Start                Own  Spouse part  Total"
e2e_assert_at 8 8 "BASE CASE   You     67                 3,000            0  3,000"
e2e_assert_at 9 8 "            Spouse  67                 1,100          400  1,500"
e2e_assert_at 10 8 "OPTION CASE You     70                 3,720            0  3,720"
e2e_assert_at 11 8 "            Spouse  63                   825          400  1,225"
e2e_assert_at 13 8 "After the first death, in January 2051:"
e2e_assert_at 14 8 "If you die first, your spouse receives \$3,720 a month with your"
e2e_assert_at 15 8 "start at 70; \$3,000 in the BASE CASE."
e2e_assert_at 16 8 "If your spouse dies first, you receive \$3,720 a month with your"
e2e_assert_at 17 8 "spouse's start at 63; \$3,000 in the BASE CASE."
e2e_assert_contains "Press any key to continue"

e2e_keys Space
e2e_wait_for "Use UP/Down keys to scroll data."
e2e_keys Enter
e2e_wait_gone "Use UP/Down keys to scroll data."
e2e_wait_for "$main_prompt"
e2e_exit_by_menu
e2e_wait_exit
e2e_assert_exit_status 0
