#!/usr/bin/env bash
# Helpers for end-to-end tests that drive the program in tmux. Source this file from a
# *_test.sh script; ctest passes the program's path as $1.
#
#   . "$(dirname "$0")/lib.sh"
#   e2e_start "$1"
#   e2e_wait_for "Data Input"
#   e2e_keys M-f Enter
#   e2e_wait_exit
#   e2e_assert_exit_status 0
#
# Each test gets its own tmux server on a socket in a temporary folder, one window of
# exactly 80 x 25 (or E2E_ROWS x E2E_COLS) without a status line, a UTF-8 locale and
# TERM=tmux-256color (or xterm-256color where that terminfo entry is missing). The pane stays after the program
# ends, so the screen it leaves behind can still be read. Everything is removed on exit;
# a test that sets its own EXIT trap calls e2e_cleanup from it.

set -u
# The rules of every test are those its arguments and plans name, whatever default the
# user running the tests has chosen.
unset VELMORA_RULES

E2E_TIMEOUT=${E2E_TIMEOUT:-10}  # seconds that wait_for and friends wait
E2E_ENV=()                      # extra VAR=value settings for the program, e.g. NO_COLOR=1
E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/velmora-e2e.XXXXXX")
E2E_SOCKET="$E2E_DIR/tmux.sock"
E2E_EXIT_STATUS=""
E2E_ROWS=${E2E_ROWS:-25}
E2E_COLS=${E2E_COLS:-80}

# Bash counts characters, not bytes, in the locale of the test itself.
export LC_ALL=C.UTF-8

if infocmp tmux-256color >/dev/null 2>&1; then
  E2E_TERM=tmux-256color
else
  E2E_TERM=xterm-256color
fi

e2e_tmux() { tmux -S "$E2E_SOCKET" "$@"; }

e2e_cleanup() {
  e2e_tmux kill-server >/dev/null 2>&1
  rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

# The pane as it is now: 25 lines of text (trailing blanks cut by tmux).
e2e_screen() { e2e_tmux capture-pane -p -t e2e; }

# The screen with row numbers, for failure reports.
e2e_show_screen() {
  local n=0 line
  while IFS= read -r line; do
    n=$((n + 1))
    printf '%2d|%s\n' "$n" "$line"
  done < <(e2e_screen)
}

e2e_fail() {
  {
    echo "FAIL: $*"
    echo "--- screen ---"
    e2e_show_screen
    echo "--------------"
  } >&2
  exit 1
}

# A new tmux session of E2E_ROWS x E2E_COLS (80 x 25 unless set before) running the
# command given.
e2e_new_session() {
  cat >"$E2E_DIR/tmux.conf" <<CONF
set -g status off
set -g remain-on-exit on
set -g remain-on-exit-format ""
set -g default-terminal $E2E_TERM
set -g default-size ${E2E_COLS}x${E2E_ROWS}
set -g escape-time 0
CONF
  # A server that a test has just killed may still hold the socket for a moment; the
  # new session is tried again then rather than failing the test.
  local attempt
  for attempt in 1 2 3 4 5; do
    e2e_tmux -f "$E2E_DIR/tmux.conf" new-session -d -s e2e -x "$E2E_COLS" -y "$E2E_ROWS" \
      env LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM="$E2E_TERM" "${E2E_ENV[@]}" "$@" && break
    [ "$attempt" = 5 ] && { echo "FAIL: tmux would not start" >&2; exit 1; }
    sleep 0.2
  done
  local size wanted="${E2E_ROWS}x${E2E_COLS}"
  size=$(e2e_tmux display -p -t e2e '#{window_height}x#{window_width} #{pane_height}x#{pane_width}')
  [ "$size" = "$wanted $wanted" ] || e2e_fail "the window is $size, not $wanted"
}

# Runs the program of $velmora without a terminal, with the VAR=value settings given
# before its first option: standard output lands in $E2E_DIR/out, standard error in
# $E2E_DIR/err, the exit status in $status.
e2e_run() {
  local settings=()
  while [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; do
    settings+=("$1")
    shift
  done
  env "${settings[@]}" "$velmora" "$@" >"$E2E_DIR/out" 2>"$E2E_DIR/err" </dev/null
  status=$?
}

# The same, failing the test unless the program ends with the status given first.
e2e_expect() {
  local want=$1
  shift
  e2e_run "$@"
  [ "$status" = "$want" ] ||
    e2e_fail "velmora $* ended with $status, not $want: $(cat "$E2E_DIR/err")"
}

# The figure of the CSV in $E2E_DIR/out at the given age and column.
e2e_csv_cell() {
  awk -F, -v age="$1" -v name="$2" \
    'NR == 1 { for (i = 1; i <= NF; i++) if ($i == name) k = i } $1 == age { print $k }' \
    "$E2E_DIR/out"
}

# Reads lines PLAN|AGE|COLUMN|FIGURE from standard input: each PLAN, a list of plan
# fields to which the fields given are added, must give FIGURE in COLUMN at AGE of its
# CSV. The last plan stays in $E2E_DIR/anchor.json, its CSV in $E2E_DIR/out.
e2e_csv_anchors() {
  local fields=$1 plan age column want got
  while IFS='|' read -r plan age column want; do
    echo "{$fields, $plan}" >"$E2E_DIR/anchor.json"
    e2e_expect 0 --csv --plan "$E2E_DIR/anchor.json"
    got=$(e2e_csv_cell "$age" "$column")
    [ "$got" = "$want" ] || e2e_fail "{$plan}: $column at $age is '$got', not $want"
  done
}

# Types a value into the entry box that the keys before opened and waits for the box to
# go: its prompt, or under current law the caption that names the field and its value.
e2e_entry() {
  local prompt=${2:-Enter data and/or press ENTER}
  e2e_wait_for "$prompt"
  e2e_type "$1"
  e2e_keys Enter
  e2e_wait_gone "$prompt"
}

# Starts the program with its arguments in a fresh window.
e2e_start() {
  [ -x "${1:-}" ] || { echo "FAIL: no program to test at '${1:-}'" >&2; exit 1; }
  # A small shell runs the program and writes down how it ended: under load tmux may
  # leave the program's exit unreaped and never learn its status.
  rm -f "$E2E_DIR/status"
  e2e_new_session sh -c '"$@"; echo $? >"$0"' "$E2E_DIR/status" "$@"
}

# Starts an interactive shell (prompt "e2e$ ", no history file) in a fresh window, for
# tests that run the program from a shell as a user does and look at the shell after it.
E2E_PROMPT='e2e$ '
e2e_start_shell() {
  e2e_new_session env PS1="$E2E_PROMPT" HISTFILE= bash --norc --noprofile -i
  e2e_wait_for "${E2E_PROMPT% }"  # the pane's text has no trailing blanks
}

# Types a command line into the shell of e2e_start_shell and presses Enter.
e2e_command() {
  e2e_type "$1"
  e2e_keys Enter
}

# tmux key names: Enter Tab BTab Escape Up Down Left Right Home End PPage NPage DC IC
# BSpace Space F10 M-x (Alt) C-c. After Escape the keys wait a little, so that the next
# key is not taken for an Alt combination.
e2e_keys() {
  local key
  for key in "$@"; do
    e2e_tmux send-keys -t e2e "$key"
    [ "$key" = Escape ] && sleep 0.1
  done
  return 0
}

# Types text literally, character by character.
e2e_type() { e2e_tmux send-keys -t e2e -l -- "$1"; }

# A left click on the 1-based screen cell ROW COL, in the mouse encoding of the terminal.
e2e_click() {
  local row=$1 col=$2
  if [ "$E2E_TERM" = tmux-256color ]; then
    local cx cy
    cx=$(printf "\\$(printf '%03o' $((32 + col)))")
    cy=$(printf "\\$(printf '%03o' $((32 + row)))")
    e2e_tmux send-keys -t e2e -l -- $'\e[M '"$cx$cy"
    e2e_tmux send-keys -t e2e -l -- $'\e[M#'"$cx$cy"
  else
    e2e_tmux send-keys -t e2e -l -- $'\e[<0;'"$col;$row"M
    e2e_tmux send-keys -t e2e -l -- $'\e[<0;'"$col;$row"m
  fi
}

# Gives the window a new size (rows, then columns).
e2e_resize() { e2e_tmux resize-window -t e2e -y "$1" -x "$2"; }

# Row N of the screen (1-based).
e2e_row() { e2e_screen | sed -n "${1}p"; }

# Polls every 0.1 s until the condition (a command) holds; fails after E2E_TIMEOUT
# seconds (or the given number) with the screen.
e2e_wait_until() {
  local what=$1 seconds=$2
  shift 2
  local tries=$((seconds * 10))
  while ((tries-- > 0)); do
    "$@" && return 0
    sleep 0.1
  done
  e2e_fail "waited ${seconds}s for $what"
}

# Whether the program has read every key sent to it: the input queue of the pane's
# terminal is empty (FIONREAD, asked by perl-base, which every Debian system has).
e2e_keys_read() {
  perl -e 'open(my $tty, "<", $ARGV[0]) or exit 1; my $n = pack("L", 0);
    ioctl($tty, 0x541B, $n) or exit 1; exit(unpack("L", $n) == 0 ? 0 : 1)' \
    "$(e2e_tmux display -p -t e2e '#{pane_tty}')"
}
# Waits until the program has read the keys sent, for keys that show nothing.
e2e_wait_keys_read() { e2e_wait_until "the keys to be read" "$E2E_TIMEOUT" e2e_keys_read; }

e2e_screen_has() { e2e_screen | grep -qF -- "$1"; }
e2e_screen_lacks() { ! e2e_screen_has "$1"; }

# Waits until TEXT shows anywhere on the screen.
e2e_wait_for() { e2e_wait_until "'$1' to show" "${2:-$E2E_TIMEOUT}" e2e_screen_has "$1"; }

# Waits until TEXT has gone from the screen.
e2e_wait_gone() { e2e_wait_until "'$1' to go" "${2:-$E2E_TIMEOUT}" e2e_screen_lacks "$1"; }

e2e_assert_contains() { e2e_screen_has "$1" || e2e_fail "the screen lacks '$1'"; }
e2e_assert_not_contains() { e2e_screen_lacks "$1" || e2e_fail "the screen shows '$1'"; }

# TEXT stands on row ROW starting at column COL (both 1-based).
e2e_assert_at() {
  local row=$1 col=$2 text=$3 line
  line=$(e2e_row "$row")
  line=$(printf '%-80s' "$line")
  [ "${line:col-1:${#text}}" = "$text" ] ||
    e2e_fail "row $row column $col shows '${line:col-1:${#text}}', not '$text'"
}

e2e_assert_row_contains() {
  e2e_row "$1" | grep -qF -- "$2" || e2e_fail "row $1 lacks '$2'"
}

e2e_has_exited() { [ -s "$E2E_DIR/status" ]; }
e2e_wait_exit() {
  e2e_wait_until "the program to end" "${1:-$E2E_TIMEOUT}" e2e_has_exited
  E2E_EXIT_STATUS=$(cat "$E2E_DIR/status")
}
# The program's own process (the pane runs it under a small shell).
e2e_program_pid() { pgrep -P "$(e2e_tmux display -p -t e2e '#{pane_pid}')" | head -n 1; }
e2e_assert_running() { e2e_has_exited && e2e_fail "the program has ended"; return 0; }

e2e_assert_exit_status() {
  [ -n "$E2E_EXIT_STATUS" ] || e2e_wait_exit
  [ "$E2E_EXIT_STATUS" = "$1" ] || e2e_fail "the program ended with status $E2E_EXIT_STATUS, not $1"
}

# Leaves from the main screen by File, Exit and the exit screen's button. Under current
# law the box starts on "Return to Main Menu", and Tab goes on to "Exit Velmora".
e2e_exit_by_menu() {
  e2e_keys M-f x
  e2e_wait_for "Press Tab to Select and then press Enter"
  if e2e_screen_has "< Exit Velmora >"; then e2e_keys Tab; fi
  e2e_keys Enter
}

# Opens an input screen from the "Data Input" menu: its place in the menu, its window
# title.
e2e_open_data_input() {
  e2e_keys M-d
  e2e_wait_for "Tax Information"
  local downs=$1
  while ((downs-- > 0)); do e2e_keys Down; done
  e2e_keys Enter
  e2e_wait_for "$2"
}
