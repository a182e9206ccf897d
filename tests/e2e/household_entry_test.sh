#!/usr/bin/env bash
# A married couple under --rules 2027 on 1 January 2027: the spouse's wages typed into
# their column of the Income and Tax screen and a benefit cut set on the Social Security
# screen change the comparison table: at the worker's 70 (2035) the household's BASE CASE
# benefits are cut by 23 %, and the spouse's wages make them taxed.
. "$(dirname "$0")/lib.sh"
velmora=$1
main_prompt="Select an item by using a mouse, arrows keys or press a highlighted letter"
E2E_ENV=(SOURCE_DATE_EPOCH=1798761600)
plan="$E2E_DIR/couple.json"
echo '{"spouseAge": 60, "spouseRetirementAge": 67, "spouseLifeExpectancy": 90,
  "monthlyBenefit": 2000, "spouseOwnBenefit": 800}' >"$plan"

# The table's row of the worker's age 70 (with the calendar year before it, if shown).
row_of_70() { e2e_screen | grep -E '^║ *(20[0-9][0-9] +)?70 '; }
# A figure of that row: the base case's benefit (3) or tax (4) after the age, counting
# the Earned and Other columns as 1 and 2.
figure() { awk -v at="$2" '{ for (i = 1; i <= NF; i++) if ($i == "70") { print $(i + at); exit } }' <<<"$1"; }
table_row_of_70() {
  e2e_keys M-r s
  e2e_wait_for "Press any key to continue"
  e2e_keys Space
  e2e_wait_for "Use UP/Down keys to scroll data."
  row_of_70
  e2e_keys Enter
  e2e_wait_gone "Use UP/Down keys to scroll data."
}

e2e_start "$velmora" --rules 2027 --plan "$plan"
e2e_wait_for "VELMORA - rules of 2027"
e2e_keys Tab Enter
e2e_wait_for "$main_prompt"
before=$(table_row_of_70)
[ -n "$before" ] || e2e_fail "no row of age 70"
[ "$(figure "$before" 4)" = 0 ] || e2e_fail "a tax without the spouse's wages: $before"

# The spouse's wages from the worker's 62 on, copied down to every year the spouse lives.
e2e_open_data_input 3 " Income/Tax Data "
e2e_assert_contains " Age  wages   wages  Other Deduction"
e2e_keys Down Right Enter
e2e_entry 60000 "Your spouse's wages at 62, now \$0"
e2e_keys f
e2e_wait_for " 73  0       60000"
e2e_keys Escape
e2e_wait_gone " Income/Tax Data "

# A cut of 23 % from 2033.
e2e_open_data_input 1 " Social Security "
e2e_assert_contains "Benefit cut: none"
e2e_keys c
e2e_entry 2033 "Benefit cut from year, now none (empty: no cut)"
e2e_entry 23 "Benefit cut by percent, now none"
e2e_wait_for "Benefit cut: from year 2033 by 23 %"
e2e_keys Enter
e2e_wait_gone " Social Security "

after=$(table_row_of_70)
benefit_before=$(figure "$before" 3)
benefit_after=$(figure "$after" 3)
# Each month's amount of each person is cut, then truncated to the dollar: within $24 a
# year of 77 % of the uncut benefits.
off=$((benefit_after * 100 - benefit_before * 77))
((off > -2400 && off < 2400)) ||
  e2e_fail "the benefit at 70 is $benefit_after, not 77 % of $benefit_before"
(($(figure "$after" 4) > 0)) || e2e_fail "no tax with the spouse's wages: $after"

e2e_exit_by_menu
e2e_wait_exit
e2e_assert_exit_status 0
