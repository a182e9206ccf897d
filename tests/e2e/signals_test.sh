#!/usr/bin/env bash
# Interrupt, termination and hang-up, on the main menu and inside a screen, end the
# program with 128 + the signal; every other signal whose default ends a program ends it
# by that signal. Either way the program gives the shell its terminal back as it was: the same
# stty settings, the normal screen, a visible cursor, no mouse reporting, and a prompt
# that takes typed commands again.
. "$(dirname "$0")/lib.sh"

program=$1
[ -x "$program" ] || { echo "FAIL: no program to test at '$program'" >&2; exit 1; }
e2e_start_shell
e2e_command "stty -g >'$E2E_DIR/stty.before'"

# What the terminal emulator itself is set to: screen, cursor, keypad and mouse modes.
terminal_modes() {
  e2e_tmux display -p -t e2e '#{alternate_on} #{cursor_flag} #{keypad_flag} #{keypad_cursor_flag} #{mouse_any_flag} #{mouse_standard_flag} #{mouse_button_flag} #{mouse_all_flag} #{mouse_sgr_flag} #{mouse_utf8_flag} #{insert_flag}'
}
modes_before=$(terminal_modes)
program_gone() { [ -z "$(e2e_program_pid)" ]; }

to_title_box() { :; }
to_main_menu() {
  e2e_keys Enter
  e2e_wait_for "Select an item by using a mouse, arrows keys or press a highlighted letter"
}
to_instruction_page() {
  to_main_menu
  e2e_keys i g
  e2e_wait_for "< Press ENTER to continue. >"
}
to_entry_box() {  # the text cursor shows here
  to_main_menu
  e2e_keys d a Down Enter
  e2e_wait_for "Enter data and/or press ENTER if correct"
  e2e_type "6"
}
to_pull_down() {
  to_main_menu
  e2e_keys d
  e2e_wait_for "Soc Sec Base"
}

# SIGNAL (a number, or "keyboard" for Ctrl+C typed), the place, the exit status wanted.
check() {
  local signal=$1 place=$2 status=$3
  e2e_command clear
  e2e_wait_until "the screen to clear" "$E2E_TIMEOUT" e2e_screen_lacks "stty"
  e2e_command "$program"
  e2e_wait_for "Use Tab key to highlight selection, then press Enter."
  "to_$place"
  if [ "$signal" = keyboard ]; then
    e2e_keys C-c
  else
    kill "-$signal" "$(e2e_program_pid)"
  fi
  e2e_wait_until "the program to end after signal $signal in the $place" "$E2E_TIMEOUT" program_gone
  e2e_command "echo ended with \$?"
  e2e_wait_for "ended with $status"
  e2e_command "stty -g >'$E2E_DIR/stty.after'"
  e2e_wait_until "stty to answer" "$E2E_TIMEOUT" test -s "$E2E_DIR/stty.after"
  cmp -s "$E2E_DIR/stty.before" "$E2E_DIR/stty.after" ||
    e2e_fail "signal $signal in the $place left stty $(cat "$E2E_DIR/stty.after"), was $(cat "$E2E_DIR/stty.before")"
  rm -f "$E2E_DIR/stty.after"
  local modes
  modes=$(terminal_modes)
  [ "$modes" = "$modes_before" ] ||
    e2e_fail "signal $signal in the $place left the terminal modes '$modes', were '$modes_before'"
  e2e_assert_not_contains "Select an item by using a mouse"
  echo "signal $signal in the $place: ok"
}

check keyboard main_menu 130
check INT entry_box 130
check TERM main_menu 143
check TERM title_box 143
check HUP main_menu 129
check HUP instruction_page 129
check INT pull_down 130
check USR1 main_menu 138
check USR1 entry_box 138
check USR2 pull_down 140
check PIPE main_menu 141
check ALRM instruction_page 142
check XCPU main_menu 152
check XFSZ main_menu 153
check VTALRM main_menu 154
check PROF title_box 155

# Stopped with Ctrl+Z, the program ends at once on kill %1 with the signal's status: it
# is in the background then and leaves the terminal as it gave it up at the stop, with
# nothing written over the shell's screen.
e2e_command clear
e2e_wait_until "the screen to clear" "$E2E_TIMEOUT" e2e_screen_lacks "stty"
e2e_command "$program"
e2e_wait_for "Use Tab key to highlight selection, then press Enter."
to_main_menu
e2e_keys C-z
e2e_wait_for "Stopped"
e2e_command "echo the shell has the screen"
e2e_wait_for "the shell has the screen"
e2e_command "kill %1"
e2e_wait_until "the program to end after kill %1" "$E2E_TIMEOUT" program_gone
e2e_command "jobs -l"
e2e_wait_for "Exit 143"
e2e_assert_not_contains "tty output"
e2e_assert_contains "the shell has the screen"
[ "$(terminal_modes)" = "$modes_before" ] || e2e_fail "kill %1 left the terminal modes '$(terminal_modes)'"
echo "kill %1 of a stopped program: ok"
echo "signals: ok"
