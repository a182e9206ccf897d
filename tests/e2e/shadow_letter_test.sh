#!/usr/bin/env bash
# The shadow beside a box whose frame ends at row 23, column 76: under --rules 2027 it
# falls on a blank row, the status line taken off while the General instructions' first
# box stands, and the line is back when the page is closed; the printer question's box
# leaves no status line in its shadow either. Under the 1994 rules the page shows the
# status line's last letter, "r", beside the corner, as the 1994 program did.
. "$(dirname "$0")/lib.sh"
velmora=$1
main_prompt="Select an item by using a mouse, arrows keys or press a highlighted letter"
E2E_ENV=(SOURCE_DATE_EPOCH=1798934400)

# Row 23 as the user sees it, blanks at the end included up to column 80.
row_23() { e2e_row 23; }

start() {
  e2e_start "$velmora" "$@"
  e2e_wait_for "VELMORA"
  e2e_keys Tab Enter
  e2e_wait_for "$main_prompt"
}

start --rules 2027
e2e_keys i g
e2e_wait_for "GENERAL INSTRUCTIONS"
row_23 | grep -q '╝$' || e2e_fail "row 23 does not end at the box's corner: '$(row_23)'"
e2e_assert_not_contains "highlighted letter"
# The page's seven boxes, closed one after the other.
for _ in $(seq 7); do
  e2e_wait_for "< Press ENTER to continue. >"
  before=$(e2e_screen)
  e2e_keys Enter
  e2e_wait_until "the next screen" "$E2E_TIMEOUT" bash -c \
    '[ "$(tmux -S "$0" capture-pane -p -t e2e)" != "$1" ]' "$E2E_SOCKET" "$before"
done
e2e_wait_for "$main_prompt"
e2e_assert_at 23 4 "$main_prompt"

e2e_keys M-r p
e2e_wait_for "Please be sure that your printer is ready"
e2e_assert_not_contains "highlighted letter"
e2e_keys Tab Enter
e2e_wait_gone "Please be sure that your printer is ready"
e2e_wait_for "$main_prompt"
e2e_tmux kill-server

start
e2e_keys i g
e2e_wait_for "GENERAL INSTRUCTIONS"
row_23 | grep -q '╝r$' || e2e_fail "the 1994 page lacks the letter beside its corner: '$(row_23)'"
