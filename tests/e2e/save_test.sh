#!/usr/bin/env bash
# --save keeps what is typed: entries on two screens survive a hang-up and read back
# with --plan to the same figures, and so does an entry on a screen still open; --plan F
# --save F edits F in place and keeps it at exit; a save that fails later is shown over
# the screen and the session goes on.
. "$(dirname "$0")/lib.sh"

main_prompt="Select an item by using a mouse, arrows keys or press a highlighted letter"
saved="$E2E_DIR/plans/plan.json"
mkdir -p "$E2E_DIR/plans"

start_on_main_menu() {
  e2e_tmux kill-server >/dev/null 2>&1
  E2E_EXIT_STATUS=""
  e2e_start "$@"
  e2e_wait_for "VELMORA"
  e2e_keys Tab Enter
  e2e_wait_for "$main_prompt"
}
type_entry() {  # the entry box's prompt, the text
  e2e_wait_for "$1"
  e2e_type "$2"
  e2e_keys Enter
  e2e_wait_gone "$1"
}
set_benefit() {
  e2e_open_data_input 1 " Social Security "
  e2e_keys Down
  type_entry "Enter data and/or press ENTER if correct" "$1"
  e2e_keys Enter
  e2e_wait_gone " Social Security "
}
# The figures that a plan file gives.
csv_of() { "$1" --csv --plan "$2" 2>&1; }
expect_figures() {  # the saved file, the plan it must equal, what for
  local want got
  want=$(csv_of "$program" "$2") || e2e_fail "the expected plan is refused: $want"
  got=$(csv_of "$program" "$1") || e2e_fail "the saved plan is refused ($3): $got"
  [ "$got" = "$want" ] || e2e_fail "the saved plan gives other figures ($3)"
}
program=$1

# Two screens, then a hang-up while the main menu shows.
start_on_main_menu "$program" --save "$saved"
set_benefit 1500
e2e_open_data_input 3 " Income/Tax Data "
e2e_keys Down Down Down Enter  # the Earned cell of age 64
type_entry "Enter data and/or press ENTER when correct" 25000
e2e_keys Up Up Up Enter  # the return line
e2e_wait_gone " Income/Tax Data "
e2e_wait_for "$main_prompt"
kill -HUP "$(e2e_program_pid)"
e2e_wait_exit
e2e_assert_exit_status 129
echo '{"monthlyBenefit": 1500, "earnedIncome": {"64": 25000}}' >"$E2E_DIR/expected.json"
expect_figures "$saved" "$E2E_DIR/expected.json" "after the hang-up"

# The same file edited in place: it opens with what was kept, and exit keeps the change.
start_on_main_menu "$program" --plan "$saved" --save "$saved"
e2e_open_data_input 1 " Social Security "
e2e_assert_at 10 33 " 1500 "
e2e_keys Enter
e2e_wait_gone " Social Security "
set_benefit 1200
e2e_exit_by_menu
e2e_assert_exit_status 0
echo '{"monthlyBenefit": 1200, "earnedIncome": {"64": 25000}}' >"$E2E_DIR/expected.json"
expect_figures "$saved" "$E2E_DIR/expected.json" "edited in place"
[ "$(ls -A "$E2E_DIR/plans")" = plan.json ] || e2e_fail "left behind: $(ls -A "$E2E_DIR/plans")"

# What is typed on a screen is kept at once: a hang-up while the screen is still open
# loses nothing.
start_on_main_menu "$program" --plan "$saved" --save "$saved"
e2e_open_data_input 2 " Interest Rates "
e2e_keys Down Enter  # the interest rate
type_entry "Enter data and/or press ENTER if correct" 12
e2e_assert_contains " Interest Rates "
kill -HUP "$(e2e_program_pid)"
e2e_wait_exit
e2e_assert_exit_status 129
echo '{"monthlyBenefit": 1200, "earnedIncome": {"64": 25000}, "interestRate": 12}' \
  >"$E2E_DIR/expected.json"
expect_figures "$saved" "$E2E_DIR/expected.json" "hung up on an open screen"
[ "$(ls -A "$E2E_DIR/plans")" = plan.json ] || e2e_fail "left behind: $(ls -A "$E2E_DIR/plans")"

# The folder goes away under the running program: the save is refused in a box over the
# screen, and the user carries on there.
start_on_main_menu "$program" --save "$saved"
rm -rf "$E2E_DIR/plans"
e2e_open_data_input 1 " Social Security "
e2e_keys Down
type_entry "Enter data and/or press ENTER if correct" 1300
e2e_wait_for "Plan not saved: No such file or directory"
e2e_keys Enter
e2e_wait_gone "Plan not saved"
e2e_assert_at 10 33 " 1300 "
e2e_keys Enter  # leaving the screen saves once more
e2e_wait_for "Plan not saved: No such file or directory"
e2e_keys Enter
e2e_wait_gone "Plan not saved"
e2e_assert_contains "$main_prompt"
e2e_keys M-r s
e2e_wait_for "Press any key to continue"
e2e_assert_running
# Ages typed with a fraction are kept as the whole years the screen then shows, even where
# those meet another age (a life expectancy of 65.5 over a retirement at 65), and a spouse
# removed takes the spouse's own benefit along: every such plan opens again.
age_entry() {  # the item, the text
  local downs=$1
  while ((downs-- > 0)); do e2e_keys Down; done
  e2e_keys Enter
  type_entry "Enter data and/or press ENTER if correct" "$2"
  downs=$1
  while ((downs-- > 0)); do e2e_keys Up; done
}
leave_through_exit() {
  e2e_keys Enter  # the return line
  e2e_wait_gone " Age/Spouse Data "
  e2e_exit_by_menu
  e2e_assert_exit_status 0
}
reopens() {  # what for
  csv_of "$program" "$saved" >/dev/null || e2e_fail "the saved plan is refused ($1): $(csv_of "$program" "$saved")"
}
mkdir -p "$E2E_DIR/plans"
echo '{"rules": "2026", "spouseAge": 60, "spouseOwnBenefit": 800}' >"$saved"
start_on_main_menu "$program" --plan "$saved" --save "$saved"
e2e_open_data_input 0 " Age/Spouse Data "
age_entry 1 19.5
age_entry 3 65.5
age_entry 5 65
age_entry 6 65.5
leave_through_exit
reopens "fractional ages"
for field in '"currentAge": 19' '"lifeExpectancy": 65' '"spouseLifeExpectancy": 65'; do
  grep -qF "$field," "$saved" || e2e_fail "the saved plan lacks $field: $(cat "$saved")"
done
start_on_main_menu "$program" --plan "$saved" --save "$saved"
e2e_open_data_input 0 " Age/Spouse Data "
age_entry 4 0
leave_through_exit
reopens "the spouse removed"
grep -qF '"spouseOwnBenefit": 0' "$saved" || e2e_fail "the spouse's own benefit stayed: $(cat "$saved")"
"$program" --csv --rules 1994 --plan "$saved" >/dev/null 2>&1 || e2e_fail "--rules 1994 refuses the saved plan"

# The terminal itself, by any name, is refused before the screen starts: a plan written
# there would stand over the screens. The refusal is all the pane shows.
for target in /dev/tty /dev/stdout; do
  e2e_tmux kill-server >/dev/null 2>&1
  E2E_EXIT_STATUS=""
  e2e_start "$program" --save "$target"
  e2e_wait_exit
  e2e_assert_exit_status 2
  e2e_assert_at 1 1 "velmora: --save $target: is a terminal; the plan would cover the screens"
  [ "$(e2e_screen | grep -c .)" = 1 ] || e2e_fail "--save $target left more than its refusal"
done
echo "save: ok"
