#!/usr/bin/env bash
# Results / Print to a path: two reports appended to a file that already held text, a
# full device reported as out of paper on every retry, and a path in a missing folder
# reported as not available.
. "$(dirname "$0")/lib.sh"

plan="$(cd "$(dirname "$0")/../.." && pwd)/examples/married-early.json"
main_prompt="Select an item by using a mouse, arrows keys or press a highlighted letter"

start_on() {
  e2e_start "$1" --plan "$plan" --printer "$2"
  e2e_wait_for "VELMORA"
  e2e_keys Tab Enter
  e2e_wait_for "$main_prompt"
}
print_from_menu() {
  e2e_keys r p
  e2e_wait_for "Please be sure that your printer is ready prior to continuing."
  e2e_keys Enter
  e2e_wait_gone "Please be sure that your printer is ready prior to continuing."
}
leave() {
  e2e_keys f x
  e2e_wait_for "Press Tab to Select and then press Enter"
  e2e_keys Enter
  e2e_assert_exit_status 0
}

"$1" --report --plan "$plan" >"$E2E_DIR/report" || e2e_fail "--report failed"
paper="$E2E_DIR/paper.txt"
echo "kept from before" >"$paper"
start_on "$1" "$paper"
print_from_menu
e2e_wait_for "$main_prompt"
print_from_menu
e2e_wait_for "$main_prompt"
{ echo "kept from before"; cat "$E2E_DIR/report" "$E2E_DIR/report"; } >"$E2E_DIR/expected"
cmp "$E2E_DIR/expected" "$paper" || e2e_fail "the file does not hold the two reports after its text"
leave

e2e_tmux kill-server
start_on "$1" /dev/full
print_from_menu
e2e_wait_for "Check printer paper"
e2e_assert_at 10 1 "Check printer paper"
e2e_assert_at 11 1 "Press any key to continue"
e2e_keys Space
e2e_wait_for "Check printer paper"
e2e_keys Escape
e2e_wait_gone "Check printer paper"
e2e_assert_contains "$main_prompt"
leave

e2e_tmux kill-server
start_on "$1" "$E2E_DIR/missing/printer.txt"
print_from_menu
e2e_wait_for "Printer not available."
e2e_keys Escape
e2e_wait_gone "Printer not available."
[ ! -e "$E2E_DIR/missing" ] || e2e_fail "the missing folder was created"
leave
echo "print to a path: ok"
