#!/usr/bin/env bash
# The Files menu of current law as a new user meets it: Enter, Enter, Enter from the main
# menu stays in the program, and so does Enter on the exit box; a plan opened, a statement
# loaded, the report printed to a file with word of where it went, a printer that is not
# there offering a file, and the plan saved as a file of its own, which the exit box names.
. "$(dirname "$0")/lib.sh"
velmora=$1
main_prompt="Select an item by using a mouse, arrows keys or press a highlighted letter"
record="$(cd "$(dirname "$0")/../cli/data" && pwd)/sample-record.csv"
plan="$E2E_DIR/plan.json"
report="$E2E_DIR/report.txt"
paper="$E2E_DIR/paper.txt"
copy="$plan.copy"
# 24 December 2026, so that the reports' title lines can be made again.
E2E_ENV=(SOURCE_DATE_EPOCH=1798070400)
echo '{"currentAge": 62, "retirementAge": 62}' >"$plan"

# Answers the message box that shows TEXT and waits for the main menu.
answered() {
  e2e_wait_for "$1"
  e2e_keys Enter
  e2e_wait_gone "$1"
  e2e_assert_contains "$main_prompt"
}

# A printer path in a missing folder is a printer that is not there.
e2e_start "$velmora" --rules 2026 --printer "$E2E_DIR/missing/printer"
e2e_wait_for "VELMORA - rules of 2026"
e2e_keys Tab Enter
e2e_wait_for "$main_prompt"

# Enter opens Files, whose items are the file actions and eXit last; Enter takes
# "Open plan", and Enter on its empty box goes back.
e2e_keys Enter
e2e_wait_for "Print to file"
row=3
for item in "Open plan" "Save as" "Load statement" "Print to file" "eXit"; do
  e2e_assert_row_contains "$row" " $item "
  row=$((row + 1))
done
e2e_keys Enter
e2e_wait_for "The plan file to open:"
e2e_keys Enter
e2e_wait_gone "The plan file to open:"
e2e_assert_contains "$main_prompt"
e2e_assert_running

# The exit box starts on staying and says that nothing keeps the plan.
e2e_keys f x
e2e_wait_for "Press Tab to Select and then press Enter"
e2e_assert_contains "Your plan is not saved."
e2e_keys Enter
e2e_wait_gone "Press Tab to Select and then press Enter"
e2e_assert_contains "$main_prompt"
e2e_assert_running

e2e_keys f o
e2e_wait_for "The plan file to open:"
e2e_type "$plan"
e2e_keys Enter
answered "Opened $plan."

# The typed sample record (born 1964, $50,000 a year from 1986 to 2025) gives $3,437 a
# month at 62 under 2026.
e2e_keys f l
e2e_wait_for "The earnings record to load"
e2e_type "$record"
e2e_keys Enter
e2e_wait_for "Loaded $record."
answered "The monthly benefit at full retirement age is now \$3437 a month."

e2e_keys f p
e2e_wait_for "Print the report to the file:"
e2e_type "$report"
e2e_keys Enter
answered "Printed to $report"

# Results / Print with no printer: F prints to a file instead.
e2e_keys r p
e2e_wait_for "Please be sure that your printer is ready prior to continuing."
e2e_keys Enter
e2e_wait_for "Printer not available."
e2e_assert_at 12 1 "Press any key to try again, F to print to a file, Esc to give up"
e2e_keys F
e2e_wait_for "Print the report to the file:"
e2e_assert_not_contains "Printer not available."
e2e_type "$paper"
e2e_keys Enter
answered "Printed to $paper"

# Save as offers the file the plan came from; the copy becomes the save file.
e2e_keys f s
e2e_wait_for "Save the plan in the file:"
e2e_assert_contains "$plan"
e2e_type ".copy"
e2e_keys Enter
answered "Saved to $copy"

e2e_keys f x
e2e_wait_for "Your plan is saved in $copy."
e2e_keys Tab Enter
e2e_assert_exit_status 0

# The copy holds the plan with the record's benefit; both reports are the --report of the
# plan, under the title that names the plan opened.
grep -q '"monthlyBenefit": 3437,' "$copy" || e2e_fail "the copy lacks the benefit: $(cat "$copy")"
grep -q '"monthlyBenefit"' "$plan" || e2e_fail "the opened plan was not kept: $(cat "$plan")"
env SOURCE_DATE_EPOCH=1798070400 "$velmora" --report --plan "$copy" >"$E2E_DIR/expected" ||
  e2e_fail "--report of the copy failed"
for printed in "$report" "$paper"; do
  [ "$(head -n 1 "$printed")" = "Velmora report of 24 December 2026, plan $plan" ] ||
    e2e_fail "$printed begins '$(head -n 1 "$printed")'"
  cmp -s <(tail -n +2 "$printed") <(tail -n +2 "$E2E_DIR/expected") ||
    e2e_fail "$printed is not the report: $(diff "$printed" "$E2E_DIR/expected" | head -5)"
done
echo "files menu: ok"
