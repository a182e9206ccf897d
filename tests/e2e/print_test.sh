#!/usr/bin/env bash
# Results / Print through a real CUPS queue of a private scheduler: the job that CUPS
# writes to its device file holds exactly the report that --report writes for the same
# plan, and the machine's own CUPS configuration stays as it was. Without cupsd the test
# is skipped, except in CI (CI=true), where it fails.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/private_cups.sh"
trap 'private_cups_stop; e2e_cleanup' EXIT

queue=velmora-test
# What the machine's own CUPS holds: its configuration and queues, file by file.
system_cups() { find /etc/cups -type f -exec md5sum {} + 2>/dev/null | sort; }
system_cups >"$E2E_DIR/cups-before"
plan="$(cd "$(dirname "$0")/../.." && pwd)/examples/married-early.json"

if ! private_cups_start "$queue" 2>"$E2E_DIR/cups-error"; then
  if [ "${CI:-}" = true ]; then
    echo "FAIL: $(cat "$E2E_DIR/cups-error")" >&2
    exit 1
  fi
  echo "print: skipped ($(cat "$E2E_DIR/cups-error"))"
  exit 0
fi
spool=$CUPS_SPOOL

"$1" --report --plan "$plan" >"$E2E_DIR/expected" || e2e_fail "--report failed"
spooled_whole() { [ "$(stat -c %s "$spool")" = "$(stat -c %s "$E2E_DIR/expected")" ]; }

E2E_ENV=(CUPS_SERVER="$CUPS_SERVER")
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
[ "$(lpstat -h "$CUPS_SERVER" -W completed -o "$queue" | wc -l)" = 1 ] ||
  e2e_fail "the private queue did not take exactly one job"

e2e_keys f x
e2e_wait_for "Press Tab to Select and then press Enter"
e2e_keys Enter
e2e_assert_exit_status 0
private_cups_stop
system_cups | cmp -s - "$E2E_DIR/cups-before" || e2e_fail "/etc/cups was changed"
echo "print: ok"
