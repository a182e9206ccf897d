#!/usr/bin/env bash
# What --chart and --save write to is looked at first: a link is followed and kept, a
# FIFO or a character device is written through and stays what it was (nodes made here,
# never the system's own), a folder is refused; a file of another user keeps its owner;
# the longest legal name can be written.
. "$(dirname "$0")/lib.sh"

program=$1
dir="$E2E_DIR/out"
mkdir -p "$dir"
fail() { echo "FAIL: $*" >&2; exit 1; }
chart() {  # the target; status, err land in $status and $dir/err
  timeout 20 "$program" --chart "$1" 2>"$dir/err" </dev/null
  status=$?
}
kind() { stat -c %F "$1"; }

"$program" --chart - >"$dir/expected.svg" || fail "--chart - failed"

# A FIFO: without a reader exit 1 at once with one line; with one, the chart goes
# through; either way the FIFO stays.
mkfifo "$dir/fifo"
chart "$dir/fifo"
[ "$status" = 1 ] || fail "a chart into a FIFO without a reader ended with $status"
[ "$(cat "$dir/err")" = "velmora: $dir/fifo: cannot be written: no program reads from the FIFO" ] ||
  fail "FIFO without a reader: $(cat "$dir/err")"
cat "$dir/fifo" >"$dir/through.svg" &
reader=$!
# Opening the write end waits until the reader has opened the other.
exec 4>"$dir/fifo"
chart "$dir/fifo"
exec 4>&-
wait "$reader"
[ "$status" = 0 ] || fail "a chart into a FIFO with a reader ended with $status: $(cat "$dir/err")"
cmp -s "$dir/through.svg" "$dir/expected.svg" || fail "the reader of the FIFO got another chart"
[ "$(kind "$dir/fifo")" = fifo ] || fail "the FIFO became a $(kind "$dir/fifo")"

# Character devices like the system's null and full devices.
if mknod "$dir/null" c 1 3 2>/dev/null && mknod "$dir/full" c 1 7 2>/dev/null; then
  chart "$dir/null"
  [ "$status" = 0 ] || fail "a chart into a null device ended with $status: $(cat "$dir/err")"
  chart "$dir/full"
  [ "$status" = 1 ] || fail "a chart into a full device ended with $status"
  [ "$(cat "$dir/err")" = "velmora: $dir/full: cannot be written: No space left on device" ] ||
    fail "full device: $(cat "$dir/err")"
  for node in null full; do
    [ "$(kind "$dir/$node")" = "character special file" ] || fail "the $node device became a $(kind "$dir/$node")"
  done
  rm "$dir/null" "$dir/full"
else
  echo "device nodes cannot be made here; their cases are left out"
fi

# A link is followed: the file it leads to gets the chart, the link stays.
echo old >"$dir/real.svg"
ln -s real.svg "$dir/link.svg"
chart "$dir/link.svg"
[ "$status" = 0 ] || fail "a chart through a link ended with $status: $(cat "$dir/err")"
[ -L "$dir/link.svg" ] || fail "the link became a $(kind "$dir/link.svg")"
cmp -s "$dir/real.svg" "$dir/expected.svg" || fail "the file behind the link did not get the chart"

# A folder is refused before anything is drawn.
mkdir "$dir/folder.svg"
chart "$dir/folder.svg"
[ "$status" = 2 ] || fail "a chart over a folder ended with $status"
[ "$(cat "$dir/err")" = "velmora: --chart $dir/folder.svg: is a folder" ] || fail "folder: $(cat "$dir/err")"

# The longest name a folder takes.
long=$(printf 'c%.0s' $(seq 255))
chart "$dir/$long"
[ "$status" = 0 ] || fail "a chart of a 255-byte name ended with $status: $(cat "$dir/err")"
cmp -s "$dir/$long" "$dir/expected.svg" || fail "the chart of the long name differs"
[ "$(find "$dir" -name '.velmora-*' | wc -l)" = 0 ] || fail "left behind: $(ls -A "$dir")"

# --save: through a link, under the longest name, and over another user's file.
main_prompt="Select an item by using a mouse, arrows keys or press a highlighted letter"
save_benefit_and_exit() {  # the save target, the benefit typed
  e2e_tmux kill-server >/dev/null 2>&1
  E2E_EXIT_STATUS=""
  e2e_start "$program" --save "$1"
  e2e_wait_for "VELMORA"
  e2e_keys Tab Enter
  e2e_wait_for "$main_prompt"
  e2e_open_data_input 1 " Social Security "
  e2e_keys Down
  e2e_wait_for "Enter data and/or press ENTER if correct"
  e2e_type "$2"
  e2e_keys Enter
  e2e_wait_gone "Enter data and/or press ENTER if correct"
  e2e_keys Enter
  e2e_wait_gone " Social Security "
  e2e_exit_by_menu
  e2e_assert_exit_status 0
}

echo '{"monthlyBenefit": 1000}' >"$dir/plans-real.json"
ln -s plans-real.json "$dir/plan-link.json"
save_benefit_and_exit "$dir/plan-link.json" 1700
[ -L "$dir/plan-link.json" ] || e2e_fail "the plan's link became a $(kind "$dir/plan-link.json")"
grep -q '"monthlyBenefit": 1700' "$dir/plans-real.json" || e2e_fail "the file behind the link kept the old plan"

long=$(printf 'p%.0s' $(seq 250)).json
save_benefit_and_exit "$dir/$long" 1800
grep -q '"monthlyBenefit": 1800' "$dir/$long" || e2e_fail "the plan of the long name was not saved"

if [ "$(id -u)" = 0 ]; then
  echo '{"monthlyBenefit": 1000}' >"$dir/theirs.json"
  chown 65534:65534 "$dir/theirs.json"
  chmod 0600 "$dir/theirs.json"
  save_benefit_and_exit "$dir/theirs.json" 1900
  [ "$(stat -c '%u:%g %a' "$dir/theirs.json")" = "65534:65534 600" ] ||
    e2e_fail "the plan of another user is now $(stat -c '%u:%g %a' "$dir/theirs.json")"
  grep -q '"monthlyBenefit": 1900' "$dir/theirs.json" || e2e_fail "the plan of another user was not saved"
fi
[ "$(find "$dir" -name '.velmora-*' | wc -l)" = 0 ] || e2e_fail "left behind: $(ls -A "$dir")"
echo "output targets: ok"
