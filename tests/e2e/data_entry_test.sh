#!/usr/bin/env bash
# The four input screens of the real program: one entry on each, then the screen left
# and opened again, which shows the value stored.
. "$(dirname "$0")/lib.sh"

e2e_start "$1"
e2e_wait_for "VELMORA"
e2e_keys Tab Enter  # Monochrome
e2e_wait_for "Select an item by using a mouse, arrows keys or press a highlighted letter"

# Age data: current age 64 on row 9, digits from column 47.
e2e_open_data_input 0 " Age/Spouse Data "
e2e_keys Down Enter
e2e_wait_for "Enter data and/or press ENTER if correct"
e2e_type "64.5"
e2e_keys Enter
e2e_wait_gone "Enter data and/or press ENTER if correct"
e2e_assert_at 9 46 " 64.5 "
e2e_keys Escape
e2e_wait_gone " Age/Spouse Data "
e2e_open_data_input 0 " Age/Spouse Data "
e2e_assert_at 9 46 " 64 "
e2e_assert_at 10 46 " 65 "
e2e_keys Enter  # on the return line
e2e_wait_gone " Age/Spouse Data "

# Benefit base: the amount on row 10 from column 33; Down opens the entry, Enter closes.
e2e_open_data_input 1 " Social Security "
e2e_assert_at 10 33 " 1000 "
e2e_keys Down
e2e_wait_for "Enter data and/or press ENTER if correct"
e2e_type "1500.5"
e2e_keys Enter
e2e_wait_gone "Enter data and/or press ENTER if correct"
e2e_assert_at 10 33 " 1500 "
e2e_keys Enter
e2e_wait_gone " Social Security "
e2e_open_data_input 1 " Social Security "
e2e_assert_at 10 33 " 1500 "
e2e_keys Enter
e2e_wait_gone " Social Security "

# Interest rates: the interest rate on row 14 from column 42, first below the return line.
e2e_open_data_input 2 " Interest Rates "
e2e_keys Down Enter
e2e_wait_for "Enter data and/or press ENTER if correct"
e2e_type "0.5"
e2e_keys Enter
e2e_wait_gone "Enter data and/or press ENTER if correct"
e2e_assert_at 14 42 " .5 "
e2e_keys Escape
e2e_wait_gone " Interest Rates "
e2e_open_data_input 2 " Interest Rates "
e2e_assert_at 14 42 " .5 "
e2e_assert_at 15 42 " 3 "
e2e_keys Escape
e2e_wait_gone " Interest Rates "

# Income table: the Earned cell of age 64 on row 11 from column 12.
e2e_open_data_input 3 " Income/Tax Data "
e2e_assert_at 11 4 " 64      0       0       3800 "
e2e_keys Down Down Down Enter
e2e_wait_for "Enter data and/or press ENTER when correct"
e2e_type "25000"
e2e_keys Enter
e2e_wait_gone "Enter data and/or press ENTER when correct"
e2e_assert_at 11 12 " 25000 "
e2e_keys Up Up Up Enter  # the return line
e2e_wait_gone " Income/Tax Data "
e2e_open_data_input 3 " Income/Tax Data "
e2e_assert_at 11 4 " 64      25000   0       3800 "
e2e_keys Escape
e2e_wait_gone " Income/Tax Data "

e2e_exit_by_menu
e2e_wait_exit
e2e_assert_exit_status 0
echo "data entry: ok"
