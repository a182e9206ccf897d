#!/usr/bin/env bash
# The instruction pages in the real program: the whole "General" page, screen after
# screen, and the on-line help.
. "$(dirname "$0")/lib.sh"

e2e_start "$1"
e2e_wait_for "VELMORA"
e2e_keys Enter  # Color
e2e_wait_for "Select an item by using a mouse, arrows keys or press a highlighted letter"

e2e_keys i g
for title in "GENERAL INSTRUCTIONS" "" "" "TIP #1    DONT QUIT WORK JUST TO START YOUR SOCIAL SECURITY" \
  "TIP #2   YOU MAY NOT WIN BY TAKING DELAYED RETIREMENT BENEFITS" "GENERAL PROCEEDURE" "TO EXIT"; do
  e2e_wait_for "< Press ENTER to continue. >"
  [ -n "$title" ] && e2e_wait_for "$title"
  before=$(e2e_screen)
  e2e_keys Enter
  e2e_wait_until "the next screen" "$E2E_TIMEOUT" bash -c '[ "$(tmux -S "$0" capture-pane -p -t e2e)" != "$1" ]' \
    "$E2E_SOCKET" "$before"
done
e2e_wait_gone "< Press ENTER to continue. >"
e2e_assert_contains "Select an item by using a mouse, arrows keys or press a highlighted letter"

e2e_keys h h
e2e_wait_for "HELP!"
e2e_assert_contains "< Press ENTER to continue. >"
e2e_keys Space
e2e_wait_gone "HELP!"
e2e_assert_contains "Select an item by using a mouse, arrows keys or press a highlighted letter"

e2e_keys f x
e2e_wait_for "Press Tab to Select and then press Enter"
e2e_keys Enter
e2e_assert_exit_status 0
echo "instructions: ok"
