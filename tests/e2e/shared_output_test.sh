#!/usr/bin/env bash
# Two runs writing one file at the same time both succeed and the file is always whole:
# while the first holds its new file under its temporary name (VELMORA_TEST_HOLD makes
# it wait there for a FIFO), a second run replaces the same file, its clean-up sparing
# the first's file; the first's rename, the later, wins. For --chart and for --save.
. "$(dirname "$0")/lib.sh"

program=$1
examples="$(cd "$(dirname "$0")/../.." && pwd)/examples"
dir="$E2E_DIR/shared"
mkdir -p "$dir"
hold="$E2E_DIR/hold"
mkfifo "$hold"
fail() { echo "FAIL: $*" >&2; exit 1; }

temporaries() { find "$dir" -name '.velmora-*' | wc -l; }
# A temporary file in dir that passes the check given (a command, the file last): the
# first run holds it, whole and locked, and waits.
held() {
  local file
  for file in "$dir"/.velmora-*; do
    [ -f "$file" ] && "$@" "$file" && return 0
  done
  return 1
}
# A whole plan with the monthly benefit given.
plan_with_benefit() { grep -qF "\"monthlyBenefit\": $1" "$2" && [ "$(tail -c 2 "$2")" = "}" ]; }
# Lets the held run go on (its one held file; any later ones go through).
release() { timeout 10 sh -c ': >"$0"' "$hold" || fail "no run was held"; }
# Runs a helper of lib.sh on the second session, which has a tmux server of its own.
second() { E2E_SOCKET="$E2E_DIR/second.sock" "$@"; }
# A held run waits with the signals that end it held back: a test that fails lets it go
# before it ends the sessions.
trap 'timeout 2 sh -c ": >\"\$0\"" "$hold" 2>/dev/null; second e2e_tmux kill-server >/dev/null 2>&1; e2e_cleanup' EXIT

"$program" --chart - >"$E2E_DIR/first.svg" || fail "--chart - failed"
"$program" --chart - --plan "$examples/married-early.json" >"$E2E_DIR/second.svg" ||
  fail "--chart - of the second plan failed"
cmp -s "$E2E_DIR/first.svg" "$E2E_DIR/second.svg" && fail "the two charts should differ"

VELMORA_TEST_HOLD=$hold timeout -s KILL 20 "$program" --chart "$dir/same.svg" 2>"$E2E_DIR/first.err" &
first=$!
e2e_wait_until "the first chart to be held" "$E2E_TIMEOUT" held cmp -s "$E2E_DIR/first.svg"
timeout 20 "$program" --chart "$dir/same.svg" --plan "$examples/married-early.json" \
  2>"$E2E_DIR/second.err" || fail "the second chart failed: $(cat "$E2E_DIR/second.err")"
cmp -s "$dir/same.svg" "$E2E_DIR/second.svg" || fail "the second chart is not the file"
[ "$(temporaries)" = 1 ] || fail "the first run's file went: $(ls -A "$dir")"
release
wait "$first" || fail "the first chart failed: $(cat "$E2E_DIR/first.err")"
cmp -s "$dir/same.svg" "$E2E_DIR/first.svg" || fail "the later rename, the first chart's, did not win"
[ "$(temporaries)" = 0 ] || fail "left behind: $(ls -A "$dir")"
echo "two charts: ok"

# Two sessions saving into one plan: the first is held in the save of its first entry,
# the second saves its own entry and leaves; neither shows "Plan not saved".
main_prompt="Select an item by using a mouse, arrows keys or press a highlighted letter"
entry_prompt="Enter data and/or press ENTER if correct"
plan="$dir/shared.json"
# Types a monthly benefit on the Social Security screen and leaves it; each step saves.
save_benefit() {
  e2e_open_data_input 1 " Social Security "
  e2e_keys Down
  e2e_wait_for "$entry_prompt"
  e2e_type "$1"
  e2e_keys Enter
}
leave_screen() {
  e2e_wait_gone "$entry_prompt"
  e2e_assert_not_contains "Plan not saved"
  # A box that said the plan was not saved would take this key, and the screen would stay.
  e2e_keys Enter
  e2e_wait_gone " Social Security "
}

E2E_ENV=("VELMORA_TEST_HOLD=$hold")
e2e_start "$program" --save "$plan"
e2e_wait_for "VELMORA"
e2e_keys Tab Enter
e2e_wait_for "$main_prompt"
save_benefit 1700
e2e_wait_until "the first save to be held" "$E2E_TIMEOUT" held plan_with_benefit 1700

E2E_ENV=()
second e2e_start "$program" --save "$plan"
second e2e_wait_for "VELMORA"
second e2e_keys Tab Enter
second e2e_wait_for "$main_prompt"
second save_benefit 1800
second leave_screen
second e2e_exit_by_menu
second e2e_assert_exit_status 0
# The first session's status goes to the same file when it ends.
rm "$E2E_DIR/status"
E2E_EXIT_STATUS=""
grep -q '"monthlyBenefit": 1800' "$plan" || fail "the second session's plan is not the file"
[ "$(temporaries)" = 1 ] || fail "the first session's file went: $(ls -A "$dir")"

release
plan_has_first() { grep -q '"monthlyBenefit": 1700' "$plan"; }
e2e_wait_until "the later rename, the first session's, to win" "$E2E_TIMEOUT" plan_has_first
leave_screen
e2e_exit_by_menu
e2e_assert_exit_status 0
grep -q '"monthlyBenefit": 1700' "$plan" || e2e_fail "the first session's plan is not the file at exit"
[ "$(temporaries)" = 0 ] || e2e_fail "left behind: $(ls -A "$dir")"
echo "two saves: ok"
