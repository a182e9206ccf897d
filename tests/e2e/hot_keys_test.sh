#!/usr/bin/env bash
# Without colours (NO_COLOR, or a terminal that has none) the hot-key letters of the
# colour scheme still stand out from the rest of the menu bar: they are underlined.
. "$(dirname "$0")/lib.sh"

velmora=$1
for setting in NO_COLOR=1 TERM=vt100; do
  E2E_ENV=("$setting")
  e2e_start "$velmora"
  e2e_wait_for "VELMORA"
  e2e_keys Enter  # Color
  e2e_wait_for "Select an item by using a mouse, arrows keys or press a highlighted letter"
  bar=$(e2e_tmux capture-pane -e -p -t e2e | sed -n 1p)
  for letter in F D R I H; do
    [[ $bar == *$'\e[4m'"$letter"* ]] || e2e_fail "$setting: the hot key $letter is not marked: $(printf '%s' "$bar" | cat -v)"
  done
  # The rest of each title is not underlined.
  [[ $bar != *$'\e[4mDa'* ]] || e2e_fail "$setting: more than the hot key is underlined"
  e2e_tmux kill-server
  echo "$setting: ok"
done
echo "hot keys: ok"
