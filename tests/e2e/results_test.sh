#!/usr/bin/env bash
# Results on the real program: the summary of the start-up plan, the comparison table
# scrolled to its last age and left with Enter, and a print without a printer given up
# at its message.
. "$(dirname "$0")/lib.sh"

# Row ROW from column COL (1-based), LEN characters.
cells() {
  local line
  line=$(printf '%-80s' "$(e2e_row "$1")")
  printf '%s' "${line:$2-1:$3}"
}
table_top_is() { [ "$(cells 7 2 3)" = "$1" ]; }

# A printer that is never there, whatever CUPS offers on this machine.
E2E_ENV=(VELMORA_PRINTER=/nonexistent-velmora-folder/printer)
e2e_start "$1"
e2e_wait_for "VELMORA"
e2e_keys Tab Enter  # Monochrome
e2e_wait_for "Select an item by using a mouse, arrows keys or press a highlighted letter"

# Results / Show on Screen: the summary first.
e2e_keys r s
e2e_wait_for "Press any key to continue"
e2e_assert_at 5 8 "Your Input Data"
e2e_assert_at 5 60 "Self   Spouse"
e2e_assert_at 7 8 "Current Age, (ie/ 62)"
row=7
for value in " 62 " " 65 " " 85 " " 1000 " " 3 " " 3 " " 3 " " 0 " " 0 "; do
  e2e_assert_at "$row" 60 "$value"
  row=$((row + 1))
done
e2e_assert_at 7 67 "NA"
e2e_assert_at 8 67 "    "
e2e_assert_not_contains "Your optional case is better until"

# Any key brings the comparison table.
e2e_keys Space
e2e_wait_for "Use UP/Down keys to scroll data.  Press ENTER to exit."
e2e_assert_at 3 2 "                  |---- BASE CASE ----|---- OPTION CASE----|--- DIFFERENCE ---"
e2e_assert_at 4 2 "Your   Income      SocSec Income Net     SocSec Income Net   Annual Cumulative"
e2e_assert_at 5 2 "Age Earned Other   w/COLA  Tax  Income   w/COLA  Tax  Income        + Interest"
e2e_assert_at 7 2 " 62 0      0       0      0     0        0      0     0      0       0"
e2e_assert_at 10 2 " 65 0      0       12000  0     12000    12000  0     12000  0       0"
e2e_assert_at 22 2 " 77"

# Down to the end, and one more that changes nothing.
for _ in $(seq 9); do e2e_keys Down; done
e2e_wait_until "the table to reach age 85" "$E2E_TIMEOUT" table_top_is " 70"
e2e_assert_at 22 2 " 85 0      0       12000"
e2e_keys Up
e2e_wait_until "the table to go back one age" "$E2E_TIMEOUT" table_top_is " 69"

e2e_keys Enter
e2e_wait_gone "Use UP/Down keys to scroll data."
e2e_assert_contains "Select an item by using a mouse, arrows keys or press a highlighted letter"
e2e_assert_not_contains "COMPARISON"
e2e_assert_at 1 1 "  Files  Data Input  Results  Instructions  Help!"

# Results / Print with no printer attached: the message, then Esc gives up.
e2e_keys r p
e2e_wait_for "Please be sure that your printer is ready prior to continuing."
e2e_keys Enter
e2e_wait_for "Printer not available."
e2e_assert_at 10 1 "Printer not available."
e2e_assert_at 12 1 "Press any key to continue"
e2e_keys Escape
e2e_wait_gone "Printer not available."
e2e_assert_contains "Select an item by using a mouse, arrows keys or press a highlighted letter"

# A plan entered through the age screen: retirement at 62, three years early.
e2e_keys d a
e2e_wait_for "RETURN TO MAIN MENU"
e2e_keys Down Down Enter
e2e_wait_for "Enter data and/or press ENTER if correct"
e2e_type "62"
e2e_keys Enter
e2e_wait_gone "Enter data and/or press ENTER if correct"
e2e_keys Escape
e2e_wait_gone "RETURN TO MAIN MENU"
e2e_keys r s
e2e_wait_for "Press any key to continue"
e2e_assert_at 8 60 " 62 "
e2e_assert_at 14 60 "-200 "
e2e_assert_at 17 8 "Your optional case is better until your age 79 ."
e2e_assert_contains "(At this age your cumulative difference, including interest,"
e2e_keys Space
e2e_wait_for "Use UP/Down keys to scroll data.  Press ENTER to exit."
e2e_assert_at 7 2 " 62 0      0       0      0     0        9600   0     9600   9600    9888"
for _ in $(seq 10); do e2e_keys Down; done
e2e_wait_until "the table to reach age 85" "$E2E_TIMEOUT" table_top_is " 70"
e2e_assert_at 22 2 " 85"
e2e_keys Enter
e2e_wait_gone "Use UP/Down keys to scroll data."

e2e_keys f x
e2e_wait_for "Press Tab to Select and then press Enter"
e2e_keys Enter
e2e_assert_exit_status 0
echo "results: ok"
