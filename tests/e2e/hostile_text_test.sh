#!/usr/bin/env bash
# Text from outside reaches messages escaped, one message one line, with its source
# named; a terminal that cannot address its cursor is refused like a missing TERM.
. "$(dirname "$0")/lib.sh"
velmora=$1
[ -x "$velmora" ] || { echo "FAIL: no program to test at '$velmora'" >&2; exit 1; }

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# Runs the program without a terminal; its status and standard error land in $status, err.
run() {
  "$velmora" "$@" >"$E2E_DIR/out" 2>"$E2E_DIR/err" </dev/null
  status=$?
  err=$(cat "$E2E_DIR/err")
}
# The message is exactly one line of printable ASCII.
assert_one_safe_line() {
  [ "$(wc -l <"$E2E_DIR/err")" = 1 ] || fail "the message has $(wc -l <"$E2E_DIR/err") lines: $err"
  ! LC_ALL=C grep -q '[^ -~]' "$E2E_DIR/err" || fail "the message holds raw bytes: $(od -c "$E2E_DIR/err")"
}

# A hostile key: escape sequences that would retitle the window and clear the screen.
printf '{"\\u001b]2;PWNED\\u0007\\u001b[2J": 1}' >"$E2E_DIR/title.json"
run --report --plan "$E2E_DIR/title.json"
[ "$status" = 2 ] || fail "the hostile key gave status $status"
assert_one_safe_line
[[ $err == *'\u001b]2;PWNED\u0007\u001b[2J: is not a field of a plan'* ]] || fail "hostile key: $err"

# A key with a line feed is one line, not three.
printf '{"one\\ntwo\\nthree": 1}' >"$E2E_DIR/lines.json"
run --plan "$E2E_DIR/lines.json"
assert_one_safe_line
[[ $err == *'one\u000atwo\u000athree: is not a field'* ]] || fail "line feed key: $err"

# The bytes the JSON reader quotes as last read, and a file name with an escape in it.
name=$'\e[2Jplan.json'
printf '{"a": \x1b[31m\xff}' >"$E2E_DIR/$name"
run --plan "$E2E_DIR/$name"
assert_one_safe_line
[[ $err == *'\u001b[2Jplan.json:1:7: not valid JSON'* ]] || fail "raw bytes: $err"

# A number beyond a double names its field, line and column.
printf '{\n  "inflationRate": 1e400\n}\n' >"$E2E_DIR/huge.json"
run --csv --plan "$E2E_DIR/huge.json"
[ "$status" = 2 ] || fail "1e400 gave status $status"
[[ $err == *'huge.json:2:20: inflationRate: is beyond the range of a number: 1e400' ]] ||
  fail "1e400: $err"

# A bad printer from the environment names the variable.
VELMORA_PRINTER=lp: run
[ "$status" = 2 ] || fail "VELMORA_PRINTER=lp: gave status $status"
[[ $err == "velmora: VELMORA_PRINTER: printer 'lp:': the queue name is empty" ]] ||
  fail "VELMORA_PRINTER=lp: $err"
VELMORA_PRINTER=$'lp:\e[2J' run
assert_one_safe_line
VELMORA_PRINTER_TIMEOUT=$'ten\e[2J' run
[ "$status" = 2 ] || fail "VELMORA_PRINTER_TIMEOUT=ten gave status $status"
assert_one_safe_line
[[ $err == *"VELMORA_PRINTER_TIMEOUT: must be a number of seconds above 0"*"'ten\u001b[2J'" ]] ||
  fail "VELMORA_PRINTER_TIMEOUT: $err"

# TERM=dumb and a hard-copy terminal are refused as a missing TERM is, in a real terminal.
mkdir "$E2E_DIR/terminfo"
printf 'paper|a hard-copy terminal that claims cursor addressing,\n\thc, cols#80, lines#25, cup=\\E[%%i%%p1%%d;%%p2%%dH, cr=\\r,\n' >"$E2E_DIR/paper.ti"
tic -o "$E2E_DIR/terminfo" "$E2E_DIR/paper.ti" || fail "tic would not compile the hard-copy entry"
for term in dumb "" paper; do
  E2E_ENV=("TERM=$term" "TERMINFO=$E2E_DIR/terminfo")
  e2e_start "$velmora"
  e2e_wait_exit
  e2e_assert_exit_status 1
  e2e_wait_for "velmora: Velmora cannot use this terminal (TERM=$term)."
  e2e_assert_not_contains "VELMORA"
  echo "TERM='$term' refused: ok"
  e2e_tmux kill-server
done
echo "hostile text: ok"
