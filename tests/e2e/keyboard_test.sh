#!/usr/bin/env bash
# Input that once left the keyboard deaf or the screen wrong: bytes that are not UTF-8,
# Ctrl+Z and fg (the first key after it, and a resize while stopped), and Ctrl+L after
# something else wrote over the screen.
. "$(dirname "$0")/lib.sh"

program=$1
[ -x "$program" ] || { echo "FAIL: no program to test at '$program'" >&2; exit 1; }
e2e_start_shell
menu_line="Select an item by using a mouse, arrows keys or press a highlighted letter"
prompt="Enter data and/or press ENTER if correct"

# The current age's entry box of the age screen.
open_current_age() {
  e2e_keys M-d
  e2e_wait_for "Tax Information"
  e2e_keys Enter
  e2e_wait_for " Age/Spouse Data "
  e2e_keys Down Enter
  e2e_wait_for "$prompt"
}
# Enter in the box, and the age shown on row 9.
expect_current_age() {
  e2e_keys Enter
  e2e_wait_gone "$prompt"
  e2e_assert_at 9 46 " $1 "
}
close_age_screen() {
  e2e_keys Escape
  e2e_wait_gone " Age/Spouse Data "
  e2e_wait_for "$menu_line"
}
is_stopped() { ps -o stat= -p "$1" | grep -q T; }
# Once the program is stopped, runs the command given, then fg from the shell.
go_on_after_stop() {
  e2e_wait_until "the program to stop" "$E2E_TIMEOUT" is_stopped "$pid"
  "$@"
  e2e_command fg
}
stop_and_go_on() {  # Ctrl+Z, then the command given, then fg
  pid=$(e2e_program_pid)
  e2e_keys C-z
  go_on_after_stop "$@"
}

# A byte that is no UTF-8 (0xff), a Latin-1 pound sign and a lone lead byte, at the main
# menu and in an entry box: the keys after them arrive at once.
check_invalid_bytes() {
  e2e_tmux send-keys -t e2e -H ff a3
  e2e_keys d
  e2e_wait_for "Tax Information"
  e2e_keys Escape
  e2e_wait_gone "Tax Information"
  open_current_age
  e2e_tmux send-keys -t e2e -H ff
  e2e_type "6"
  e2e_tmux send-keys -t e2e -H a3 c3
  e2e_type "3"
  e2e_wait_for " 63"
  expect_current_age 63
  close_age_screen
  echo "invalid bytes ($1): ok"
}
start_program() {
  e2e_command "$*"
  e2e_wait_for "VELMORA"
  e2e_keys Tab Enter  # Monochrome
  e2e_wait_for "$menu_line"
}
start_program "$program"
check_invalid_bytes UTF-8

# Ctrl+Z in an entry box after "64", fg, then Left and 5: the first key after fg counts.
open_current_age
e2e_type "64"
e2e_wait_for " 64"
stop_and_go_on :
e2e_wait_for "$prompt"
e2e_keys Left
e2e_type "5"
e2e_wait_for " 654"
e2e_keys BSpace
e2e_wait_for " 64"
expect_current_age 64
close_age_screen
# The first key at the menu after fg: Right and Enter open the second menu.
stop_and_go_on :
e2e_wait_for "$menu_line"
e2e_keys Right Enter
e2e_wait_for "Tax Information"
e2e_keys Escape
e2e_wait_gone "Tax Information"
echo "Ctrl+Z and fg: ok"

# A resize while stopped shows at once, without a key: the size message when too small,
# and the whole screen when large enough again.
stop_and_go_on e2e_resize 20 70
e2e_wait_for "this one is 70 x 20."
e2e_assert_not_contains "$menu_line"
stop_and_go_on e2e_resize 25 80
e2e_wait_for "$menu_line"
# A stop from outside (SIGSTOP, which the program never sees), a resize, and fg.
stop_from_outside() {
  pid=$(e2e_program_pid)
  kill -STOP "$pid"
  go_on_after_stop e2e_resize "$@"
}
stop_from_outside 22 80
e2e_wait_for "this one is 80 x 22."
stop_from_outside 25 80
e2e_wait_for "$menu_line"
e2e_assert_not_contains "Stopped"
echo "resize while stopped: ok"

# Ctrl+L repaints what another program wrote over the screen, on the menu and in a box.
tty=$(e2e_tmux display -p -t e2e '#{pane_tty}')
printf '\033[2J\033[5;5HGARBLED' >"$tty"
e2e_wait_for "GARBLED"
e2e_keys C-l
e2e_wait_gone "GARBLED"
e2e_assert_contains "$menu_line"
open_current_age
printf '\033[12;12HGARBLED' >"$tty"
e2e_wait_for "GARBLED"
e2e_keys C-l
e2e_wait_gone "GARBLED"
e2e_assert_contains "$prompt"
e2e_keys Escape
e2e_wait_gone "$prompt"
close_age_screen
echo "Ctrl+L: ok"

e2e_keys f x
e2e_wait_for "Press Tab to Select and then press Enter"
e2e_keys Enter
e2e_wait_gone "$menu_line"
start_program LC_ALL=C "$program"
check_invalid_bytes C
echo "keyboard: ok"
