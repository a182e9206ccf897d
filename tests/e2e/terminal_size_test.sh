#!/usr/bin/env bash
# A terminal smaller than 80 x 25 shows what it needs instead of a broken screen, at
# start-up and whenever it shrinks; once it is large enough again the program carries on
# exactly where the user was.
. "$(dirname "$0")/lib.sh"

# The request wraps at the terminal's width, so it is looked for in the joined lines.
request_shown() {  # rows, columns
  e2e_screen | tr '\n' ' ' | grep -qF \
    "Velmora needs a terminal of at least 80 x 25; this one is $2 x $1. Please enlarge it."
}
request_gone() { e2e_screen_lacks "Velmora needs a terminal"; }
message_for() {  # rows, columns
  e2e_wait_until "the request to enlarge $2 x $1" "$E2E_TIMEOUT" request_shown "$1" "$2"
  e2e_assert_not_contains "Use Tab key to highlight selection"
  e2e_assert_not_contains "Files  Data Input"
}
shrink_and_restore() {  # rows, columns
  e2e_resize "$1" "$2"
  message_for "$1" "$2"
  e2e_resize 25 80
  e2e_wait_until "the request to go" "$E2E_TIMEOUT" request_gone
}

# Started on 24 rows, the common default: the request, and keys typed meanwhile change
# nothing, since nobody can see what they would do.
E2E_ROWS=24 e2e_start "$1"
message_for 24 80
e2e_keys Enter
e2e_wait_keys_read
e2e_resize 25 80
e2e_wait_for "Use Tab key to highlight selection, then press Enter."
e2e_assert_contains "< Color >"

# Shrunk and restored on the title box: still the title box, and it still works.
shrink_and_restore 20 60
e2e_assert_contains "< Monochrome >"
e2e_keys Tab Enter
e2e_wait_for "Select an item by using a mouse, arrows keys or press a highlighted letter"

# Inside a pull-down: one column too few, then back; the pull-down is still open with
# its highlight where it was, and the next keys go on from there.
e2e_keys d Down
e2e_wait_for "Soc Sec Base"
shrink_and_restore 25 79
e2e_assert_contains "Soc Sec Base"
e2e_assert_contains "Tax Information"
e2e_keys Enter
e2e_wait_for "Enter your basic Social Security Monthly Benefit income."

# A larger terminal shows the whole screen at its top left.
e2e_resize 30 100
e2e_wait_for "Press ENTER to continue when correct."
e2e_assert_at 1 1 "  Files  Data Input  Results  Instructions  Help!"
e2e_resize 25 80
e2e_keys Enter
e2e_wait_gone "Press ENTER to continue when correct."
e2e_keys f x
e2e_wait_for "Press Tab to Select and then press Enter"
e2e_keys Enter
e2e_wait_exit
e2e_assert_exit_status 0
echo "terminal size: ok"
