#!/usr/bin/env bash
# Results / Odds in tmux under the rules of 2026: the message without a sex, the sex
# entered on the Age Data screen, the odds in a window that scrolls and leaves with Esc,
# the life table and the health adjustment changed there by keys, and the colours' legend;
# under 1994 the Results menu has no Odds.
set -u
. "$(dirname "$0")/lib.sh"
unset VELMORA_RULES
velmora=$1

main_menu="Select an item by using a mouse, arrows keys or press a highlighted letter"

e2e_start "$velmora" --rules 2026
e2e_wait_for "VELMORA - rules of 2026"
e2e_keys Enter  # Color
e2e_wait_for "$main_menu"
e2e_keys r
e2e_wait_for "Start-age Grid"
e2e_assert_contains "Odds"
e2e_keys o
e2e_wait_for "Enter your sex (and your spouse's) on the Age Data screen to see the odds."
e2e_keys Enter
e2e_wait_gone "Enter your sex"

# The sex on the Age Data screen: the first row below the ages.
e2e_open_data_input 0 "Age/Spouse Data"
e2e_assert_contains "Your sex, for the odds, (F or M)"
e2e_keys Down Down Down Down Down Down Down Enter
e2e_wait_for "Enter data and/or press ENTER if correct"
e2e_type f
e2e_keys Enter
e2e_wait_gone "Enter data and/or press ENTER if correct"
e2e_assert_at 15 47 "F"
e2e_keys Escape
e2e_wait_gone "Age/Spouse Data"

e2e_keys r o
e2e_wait_for "Velmora odds, rules of 2026, SSA cohort life table 2025"
e2e_assert_contains " ODDS "
e2e_assert_contains "You: female, 62; health adjustment 1 (the table as it is)."
e2e_assert_contains "T life table: cohort, by year of birth    + - health adjustment: 1 "
e2e_assert_not_contains "What the odds mean"
e2e_keys +
e2e_wait_for "+ - health adjustment: 1.25"
e2e_assert_contains "You: female, 62; health adjustment 1.25 (times every chance of dying)."
# A key pressed while the odds are computed is dropped, so each waits for the last.
e2e_keys -
e2e_wait_for "+ - health adjustment: 1 "
e2e_keys t
e2e_wait_for "T life table: period, of 2023    + - health adjustment: 1 "
e2e_keys t
e2e_wait_for "T life table: cohort, by year of birth"
e2e_keys PageDown
e2e_wait_for "Colours: how far a start falls short of the best"
e2e_assert_contains " best    within 5 %    within 25 %    farther"
e2e_keys End
e2e_wait_for "What the odds mean"
e2e_assert_contains "On the odds, start at "
e2e_keys Home
e2e_wait_for "Velmora odds, rules of 2026"
e2e_keys PageDown
e2e_wait_gone "Velmora odds, rules of 2026"
e2e_keys Up
e2e_keys Escape
e2e_wait_for "$main_menu"
e2e_assert_not_contains "Velmora odds"
e2e_keys f x
e2e_wait_for "Press Tab to Select and then press Enter"
e2e_keys Tab Enter
e2e_assert_exit_status 0

# Under 1994 the Results menu is as it always was.
e2e_tmux kill-server
e2e_start "$velmora" --rules 1994
e2e_wait_for "Use Tab key to highlight selection"
e2e_keys Enter
e2e_wait_for "$main_menu"
e2e_keys r
e2e_wait_for "Show on Screen"
e2e_assert_not_contains "Odds"
e2e_keys Escape
e2e_keys f x
e2e_wait_for "Press Tab to Select and then press Enter"
e2e_keys Tab Enter
e2e_assert_exit_status 0
echo "odds screen: ok"
