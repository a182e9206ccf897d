#!/usr/bin/env bash
# Printers that never answer or hit a limit: a FIFO without a reader and an lp that
# hangs become "Check your printer" after the time-out, Esc gives up while waiting, and
# the retry gives the whole report once; the file-size limit is "Check printer paper"
# and the program lives on; a printer that is the terminal leaves the screen repainted.
. "$(dirname "$0")/lib.sh"

velmora=$1
plan="$(cd "$(dirname "$0")/../.." && pwd)/examples/married-early.json"
main_prompt="Select an item by using a mouse, arrows keys or press a highlighted letter"
question="Please be sure that your printer is ready prior to continuing."

start_with() {  # the program (or a shell running it) and its arguments
  E2E_EXIT_STATUS=""
  e2e_start "$@"
  e2e_wait_for "VELMORA"
  e2e_keys Tab Enter
  e2e_wait_for "$main_prompt"
}
print_from_menu() {
  e2e_keys r p
  e2e_wait_for "$question"
  e2e_keys Enter
  e2e_wait_gone "$question"
}
leave() {
  e2e_keys f x
  e2e_wait_for "Press Tab to Select and then press Enter"
  e2e_keys Enter
  e2e_assert_exit_status 0
  e2e_tmux kill-server
}
# The report holds what --report writes, once.
expect_whole_report() {
  cmp -s "$E2E_DIR/report" "$1" || e2e_fail "$1 holds $(wc -c <"$1") bytes, not the whole report"
}
# Not running and not left as a zombie.
is_gone() { [ -z "$(ps -o stat= -p "$1")" ]; }
expect_gone() {
  is_gone "$1" || e2e_fail "process $1 is still there: $(ps -o stat= -p "$1")"
}

"$velmora" --report --plan "$plan" >"$E2E_DIR/report" || e2e_fail "--report failed"

# A FIFO without a reader: the open does not block; after the time-out the condition,
# and the retry, with a reader there by then, gives the whole report.
fifo="$E2E_DIR/printer.fifo"
mkfifo "$fifo"
E2E_ENV=(VELMORA_PRINTER_TIMEOUT=1)
start_with "$velmora" --plan "$plan" --printer "$fifo"
print_from_menu
e2e_wait_for "Check your printer"
e2e_assert_at 10 1 "Check your printer"
cat "$fifo" >"$E2E_DIR/from-fifo" &
reader=$!
e2e_keys Space
e2e_wait_for "$main_prompt"
wait "$reader"
expect_whole_report "$E2E_DIR/from-fifo"
leave
echo "FIFO without a reader: ok"

# Esc while the step waits gives up at once, long before the time-out.
E2E_ENV=(VELMORA_PRINTER_TIMEOUT=600)
start_with "$velmora" --plan "$plan" --printer "$fifo"
print_from_menu
e2e_wait_keys_read  # the Enter that starts the report has been read
e2e_keys Escape
e2e_wait_for "$main_prompt" 5
e2e_assert_not_contains "Check your printer"
leave
echo "Esc while waiting: ok"

# An lp that takes the job and never answers is killed (with its children) at the
# time-out; the retry submits one whole job.
mkdir "$E2E_DIR/bin"
cat >"$E2E_DIR/bin/lp" <<LP
#!/bin/sh
if [ ! -e "$E2E_DIR/hung" ]; then
  echo \$\$ >"$E2E_DIR/hung"
  cat >/dev/null
  sleep 600
fi
cat >>"$E2E_DIR/spool"
LP
chmod +x "$E2E_DIR/bin/lp"
E2E_ENV=(VELMORA_PRINTER_TIMEOUT=1 "PATH=$E2E_DIR/bin:$PATH")
start_with "$velmora" --plan "$plan" --printer lp
print_from_menu
e2e_wait_for "Check your printer"
expect_gone "$(cat "$E2E_DIR/hung")"
e2e_keys Space
e2e_wait_for "$main_prompt"
expect_whole_report "$E2E_DIR/spool"
leave
# Ctrl+C while lp hangs ends the program and lp with it.
rm -f "$E2E_DIR/hung"
start_with "$velmora" --plan "$plan" --printer lp
print_from_menu
e2e_wait_until "lp to start" "$E2E_TIMEOUT" test -s "$E2E_DIR/hung"
program=$(e2e_program_pid)
# The shell that runs the program in the pane takes the Ctrl+C too, so the program's
# end is seen from outside.
e2e_keys C-c
e2e_wait_until "the program to end" "$E2E_TIMEOUT" is_gone "$program"
e2e_wait_until "lp to end" "$E2E_TIMEOUT" is_gone "$(cat "$E2E_DIR/hung")"
e2e_tmux kill-server
echo "hung lp: ok"

# The file-size limit (2 KiB, less than the report): out of paper, retried, given up;
# the program lives on and leaves normally.
E2E_ENV=()
start_with /bin/bash -c 'ulimit -f 2; exec "$0" --plan "$1" --printer "$2"' \
  "$velmora" "$plan" "$E2E_DIR/limited.txt"
print_from_menu
e2e_wait_for "Check printer paper"
e2e_keys Space
e2e_wait_for "Check printer paper"
e2e_keys Escape
e2e_wait_for "$main_prompt"
[ "$(wc -c <"$E2E_DIR/limited.txt")" = 2048 ] || e2e_fail "the file holds $(wc -c <"$E2E_DIR/limited.txt") bytes"
leave
echo "file-size limit: ok"

# The terminal itself as the printer: the report scrolls over the screen, which is then
# drawn afresh.
start_with "$velmora" --plan "$plan" --printer /dev/tty
print_from_menu
drawn_afresh() {
  e2e_screen_has "$main_prompt" && e2e_screen_lacks "Your Input Data" &&
    e2e_screen_lacks "breakeven year" && [ "$(e2e_row 1 | cut -c 3-7)" = Files ]
}
e2e_wait_until "the screen to be drawn afresh" "$E2E_TIMEOUT" drawn_afresh
leave
echo "printer /dev/tty: ok"
echo "printer hangs: ok"
