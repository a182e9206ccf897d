#!/usr/bin/env bash
# The spine of the real program: title box, main screen, every pull-down, and the way
# out, whose goodbye screen stays readable after the program has ended.
. "$(dirname "$0")/lib.sh"

e2e_start "$1"
e2e_wait_for "VELMORA"
e2e_assert_contains "Use Tab key to highlight selection, then press Enter."
e2e_assert_contains "< Color >"
e2e_assert_contains "< Monochrome >"
e2e_assert_contains "< Exit >"

e2e_keys Tab Enter  # Monochrome
e2e_wait_for "Select an item by using a mouse, arrows keys or press a highlighted letter"
e2e_assert_at 1 1 "  Files  Data Input  Results  Instructions  Help!"
e2e_assert_at 2 1 " ·   ·   ·"
e2e_assert_at 24 1 " ·   ·   ·   ·   ·   ·   ·   ·   ·   ·   ·   ·   ·   ·   ·   ·   ·   ·   ·   ·"

check_pull_down() {  # hot key, then the items the pull-down lists
  local key=$1
  shift
  e2e_keys "$key"
  local item
  for item in "$@"; do e2e_wait_for "$item"; done
  e2e_keys Escape
  e2e_wait_gone "$1"
}
check_pull_down f "eXit"
check_pull_down d "Age Data" "Soc Sec Base" "Interest Rates" "Tax Information"
check_pull_down r "Show on Screen" "Print"
check_pull_down i "General" "Soc Sec Base Pmts" "Interest Rate" "Earned Income" "Logic / Equations"
check_pull_down h "On-line Help"

e2e_keys f x
e2e_wait_for "Press Tab to Select and then press Enter"
e2e_assert_contains "< Exit to DOS >"
e2e_assert_contains "< Return to Main Menu >"
e2e_keys Enter
e2e_wait_exit
e2e_assert_exit_status 0
e2e_assert_contains "Thank you for using the Velmora"
e2e_assert_contains "Exiting to DOS"
e2e_assert_not_contains "Files  Data Input"
echo "main menu: ok"
