#!/usr/bin/env bash
# Results / Print through a real CUPS queue: the job that CUPS writes to its device file
# holds exactly the report that --report writes for the same plan. It needs the queue
# that cups_setup.sh sets up; without it the test is skipped, except in CI (CI=true),
# where a missing queue is a failure.
. "$(dirname "$0")/lib.sh"

queue=velmora-test
spool=/tmp/velmora-spool.out
plan="$(cd "$(dirname "$0")/../.." && pwd)/examples/married-early.json"

if ! lpstat -a "$queue" 2>/dev/null | grep -q "^$queue accepting"; then
  if [ "${CI:-}" = true ]; then
    echo "FAIL: the CUPS queue $queue is not set up; run tests/e2e/cups_setup.sh as root first" >&2
    exit 1
  fi
  echo "print: skipped (no CUPS queue $queue; tests/e2e/cups_setup.sh sets it up as root)"
  exit 0
fi

"$1" --report --plan "$plan" >"$E2E_DIR/expected" || e2e_fail "--report failed"
: >"$spool" || e2e_fail "cannot empty $spool"
spooled_whole() { [ "$(stat -c %s "$spool")" = "$(stat -c %s "$E2E_DIR/expected")" ]; }

e2e_start "$1" --printer "lp:$queue" --plan "$plan"
e2e_wait_for "VELMORA"
e2e_keys Tab Enter
e2e_wait_for "Select an item by using a mouse, arrows keys or press a highlighted letter"
e2e_keys r p
e2e_wait_for "Please be sure that your printer is ready prior to continuing."
e2e_keys Enter
e2e_wait_gone "Please be sure that your printer is ready prior to continuing."
e2e_wait_until "CUPS to write the job to $spool" 30 spooled_whole
cmp "$E2E_DIR/expected" "$spool" || e2e_fail "the spooled job is not the report"
e2e_assert_not_contains "Printer not available."
e2e_assert_contains "Select an item by using a mouse, arrows keys or press a highlighted letter"

e2e_keys f x
e2e_wait_for "Press Tab to Select and then press Enter"
e2e_keys Enter
e2e_assert_exit_status 0
echo "print: ok"
