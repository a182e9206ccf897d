#!/usr/bin/env bash
# A worker of 67 who has not claimed, entered on the Age Data screen under --rules 2027 on
# 1 January 2027, who starts at 68 and 2 months: the screen shows the month, March 2028,
# and the comparison table pays the credits of 2027 from that month and all 14 months of
# credits from the next January (RS 00615.690: the year's credits count from the January
# after the start). Without inflation and COLA the figures are worked by hand: $1000 at
# full retirement age (67, January 2027 for one born on 2 January 1960) is
# Floor(1000 x (1 + 2/300 x 12)) = $1080 a month for March to December 2028, $10,800, and
# Floor(1000 x (1 + 2/300 x 14)) = $1093 a month from 2029, $13,116.
. "$(dirname "$0")/lib.sh"
velmora=$1
main_prompt="Select an item by using a mouse, arrows keys or press a highlighted letter"
E2E_ENV=(SOURCE_DATE_EPOCH=1798761600)

e2e_start "$velmora" --rules 2027
e2e_wait_for "VELMORA - rules of 2027"
e2e_keys Tab Enter
e2e_wait_for "$main_prompt"

e2e_open_data_input 0 " Age/Spouse Data "
e2e_assert_contains "Current Age, (the age you reach in 2027)"
e2e_keys Down Enter
e2e_entry 67
e2e_keys Down Enter
e2e_entry "68 2"
e2e_wait_for "68  2 = March 2028"
e2e_assert_at 9 47 "67"
e2e_keys Escape
e2e_wait_gone " Age/Spouse Data "

# No inflation and no COLA: the figures are those of the formulas alone.
e2e_open_data_input 2 " Interest Rates "
e2e_keys Down Down Enter
e2e_entry 0 "Inflation rate, now 3 %"
e2e_keys Down Enter
e2e_entry 0 "Cost of Living Adjustment, now 3 %"
e2e_keys Escape
e2e_wait_gone " Interest Rates "

e2e_keys M-r s
e2e_wait_for "Press any key to continue"
e2e_assert_contains "Rules of 2027"
e2e_keys Space
e2e_wait_for "Use UP/Down keys to scroll data."

# The OPTION CASE benefit of a row of the table: the fifth figure from the row's end,
# before its tax, net income, yearly and cumulative difference. The rows are found by
# the worker's age, the first figure after the frame or the year.
option_benefit() {
  e2e_screen | awk -v age="$1" '
    /^║/ { gsub(/║/, ""); n = split($0, f, " ");
           if (f[1] == age || f[2] == age) { print f[n - 4]; exit } }'
}
[ "$(option_benefit 67)" = 0 ] || e2e_fail "the OPTION CASE pays $(option_benefit 67) at 67"
[ "$(option_benefit 68)" = 10800 ] || e2e_fail "the OPTION CASE pays $(option_benefit 68) at 68"
[ "$(option_benefit 69)" = 13116 ] || e2e_fail "the OPTION CASE pays $(option_benefit 69) at 69"
e2e_keys Enter
e2e_wait_gone "Use UP/Down keys to scroll data."
e2e_wait_for "$main_prompt"
e2e_exit_by_menu
e2e_wait_exit
e2e_assert_exit_status 0
