#!/usr/bin/env bash
# `--plan -` in the interactive program: the plan comes from standard input, the keys
# from the terminal.
. "$(dirname "$0")/lib.sh"
plan="$(cd "$(dirname "$0")/../.." && pwd)/examples/married-early.json"

# A small script stands for the shell that redirects the input.
printf '#!/bin/sh\nexec "%s" --plan - <"%s"\n' "$1" "$plan" >"$E2E_DIR/velmora-from-stdin"
chmod +x "$E2E_DIR/velmora-from-stdin"
e2e_start "$E2E_DIR/velmora-from-stdin"
e2e_wait_for "VELMORA"
e2e_keys Tab Enter
e2e_wait_for "Select an item by using a mouse, arrows keys or press a highlighted letter"
e2e_keys M-d
e2e_wait_for "Tax Information"
e2e_keys Down Enter
e2e_wait_for " Social Security "
e2e_assert_at 10 33 " 1250 "
e2e_keys Enter
e2e_wait_gone " Social Security "
e2e_exit_by_menu
e2e_assert_exit_status 0
echo "plan from standard input: ok"
