#!/usr/bin/env bash
# Inputs whose figures pass the range of a float: the headless outputs write nothing and
# name the first figure; on screen a message box replaces the results and the print,
# and every input is kept.
. "$(dirname "$0")/lib.sh"

velmora=$1
main_prompt="Select an item by using a mouse, arrows keys or press a highlighted letter"
message="These inputs give figures too large to compute."

printf '{"inflationRate": -99.9999, "lifeExpectancy": 99}' >"$E2E_DIR/deflation.json"
for mode in --csv --report; do
  "$velmora" "$mode" --plan "$E2E_DIR/deflation.json" >"$E2E_DIR/out" 2>"$E2E_DIR/err"
  status=$?
  [ "$status" = 1 ] || e2e_fail "$mode ended with $status"
  [ ! -s "$E2E_DIR/out" ] || e2e_fail "$mode wrote: $(head -c 300 "$E2E_DIR/out")"
  [ "$(cat "$E2E_DIR/err")" = "velmora: these inputs give figures too large to compute, first baseBenefit at age 70" ] ||
    e2e_fail "$mode said: $(cat "$E2E_DIR/err")"
done
# The views too, with the run that gave the figure; the chart leaves no file.
for mode in --grid "--grid --csv" "--chart $E2E_DIR/chart.svg"; do
  # shellcheck disable=SC2086 # the mode's words are separate arguments
  "$velmora" $mode --plan "$E2E_DIR/deflation.json" >"$E2E_DIR/out" 2>"$E2E_DIR/err"
  status=$?
  [ "$status" = 1 ] || e2e_fail "$mode ended with $status"
  [ ! -s "$E2E_DIR/out" ] && [ ! -e "$E2E_DIR/chart.svg" ] || e2e_fail "$mode wrote something"
  grep -qx "velmora: these inputs give figures too large to compute, first baseBenefit at age 70 with a start at 65 and a life expectancy of 99" "$E2E_DIR/err" ||
    e2e_fail "$mode said: $(cat "$E2E_DIR/err")"
done
echo "headless: ok"

open_interest_rates() {
  e2e_keys M-d
  e2e_wait_for "Tax Information"
  e2e_keys Down Down Enter
  e2e_wait_for " Interest Rates "
}
e2e_start "$velmora" --printer "$E2E_DIR/paper.txt"
e2e_wait_for "VELMORA"
e2e_keys Tab Enter
e2e_wait_for "$main_prompt"
# A COLA of -3E+38, on row 16, is accepted as today.
open_interest_rates
e2e_keys Down Down Down Enter
e2e_wait_for "Enter data and/or press ENTER if correct"
e2e_type "-3E+38"
e2e_keys Enter
e2e_wait_gone "Enter data and/or press ENTER if correct"
e2e_assert_at 16 42 "-3E+38 "
e2e_keys Escape
e2e_wait_gone " Interest Rates "
for keys in "r s" "r p"; do
  # shellcheck disable=SC2086
  e2e_keys $keys
  e2e_wait_for "$message"
  e2e_assert_not_contains "Inf"
  e2e_assert_not_contains "NaN"
  e2e_assert_not_contains "Please be sure that your printer is ready"
  e2e_keys Enter
  e2e_wait_gone "$message"
  e2e_assert_contains "$main_prompt"
done
[ ! -e "$E2E_DIR/paper.txt" ] || e2e_fail "a report was printed: $(head -c 300 "$E2E_DIR/paper.txt")"
open_interest_rates
e2e_assert_at 16 42 "-3E+38 "
e2e_keys Escape
e2e_wait_gone " Interest Rates "
e2e_keys f x
e2e_wait_for "Press Tab to Select and then press Enter"
e2e_keys Enter
e2e_assert_exit_status 0
echo "overflow: ok"
