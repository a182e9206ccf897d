#!/usr/bin/env bash
# Velmora's speed figures side by side, from one run: the calculation per call, the
# decision grid in-process and as a whole process against --csv, the odds in-process
# and as whole processes, the start-up time to
# the title box, the CPU used while idle at the main menu, and the bytes sent to the
# terminal for a few small changes against a full repaint.
# Usage: bench/run_benchmarks.sh   (builds build/ first; needs tmux and hyperfine; takes
# about 40 s)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh bench
# Stated in full, so whatever run.sh or test.sh left in build/ is set back.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_BENCH=ON \
  -DVELMORA_FUZZ=OFF -DVELMORA_SANITIZE= >/dev/null
cmake --build build --target velmora velmora_bench >/dev/null
program=$PWD/build/velmora

. tests/e2e/lib.sh
set -e

figure() { printf '  %-52s %s\n' "$1" "$2"; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

echo "Velmora benchmarks: $(nproc) cores, $(date -u +%Y-%m-%d)"

# --- The calculation, as the Results commands run it, and reading a plan file.
while IFS=, read -r name _ real _ unit _; do
  case $name in
    *StartUpPlan2026*) label="RunCalculation, start-up plan, 2026 rules" ;;
    *MarriedWithIncomes2026*) label="RunCalculation, married, incomes to 99, 2026 rules" ;;
    *RunCalculationStartUpPlan*) label="RunCalculation, start-up plan" ;;
    *RunCalculationMarriedWithIncomes*) label="RunCalculation, married, incomes to 99" ;;
    *DecisionGridStartUpPlan*) label="Decision grid (--grid), start-up plan" ;;
    *DecisionGridMarriedWithIncomes*) label="Decision grid (--grid), married, incomes to 99" ;;
    *LoadPlanFile*) label="LoadPlanFile, the example plan" ;;
    *OddsSingleWorker*) label="Odds (--odds), single worker, 9 x 58 lifetimes" ;;
    *OddsCouple*) label="Odds (--odds), couple, 81 x 3,364 pairs of lives" ;;
    *SharedOutcomesOnePair*) label="One start pair's 3,364 pairs of lives, shared" ;;
    *OutcomesByEveryRunOnePair*) label="The same, a full calculation for each" ;;
    *) continue ;;
  esac
  figure "$label" "$(awk -v t="$real" -v u="$unit" 'BEGIN {
    s = (u == "ns") ? t / 1000 : (u == "us") ? t : t * 1000
    if (s < 1000) printf "%.2f us per call", s; else printf "%.3f ms per call", s / 1000 }')"
done < <(build/bench/velmora_bench --benchmark_format=csv 2>/dev/null)

# --- The grid as a whole process against --csv of the same plan (hyperfine, mean).
plan_file=$PWD/examples/married-early.json
hyperfine --warmup 5 --runs 50 -N --export-csv "$E2E_DIR/processes.csv" \
  "$program --csv --plan $plan_file" "$program --grid --plan $plan_file" >/dev/null
mean_ms() { awk -F, -v row="$1" 'NR == row + 2 { print $2 * 1000 }' "$E2E_DIR/processes.csv"; }
csv_ms=$(mean_ms 0)
grid_ms=$(mean_ms 1)
figure "velmora --csv, whole process (mean of 50)" "$(printf '%.2f ms' "$csv_ms")"
figure "velmora --grid, whole process (mean of 50)" "$(awk -v g="$grid_ms" -v c="$csv_ms" 'BEGIN {
  printf "%.2f ms (%.2f times --csv)", g, g / c }')"

# --- The odds as whole processes: a single worker's against --csv of the same plan, and
# a couple's (hyperfine, mean).
single_plan=$PWD/bench/plans/odds-single.json
couple_plan=$PWD/bench/plans/odds-couple.json
hyperfine --warmup 5 --runs 50 -N --export-csv "$E2E_DIR/odds.csv" \
  "$program --csv --plan $single_plan" "$program --odds --plan $single_plan" \
  "$program --odds --plan $couple_plan" >/dev/null
odds_ms() { awk -F, -v row="$1" 'NR == row + 2 { print $2 * 1000 }' "$E2E_DIR/odds.csv"; }
single_csv_ms=$(odds_ms 0)
figure "velmora --odds, single worker, whole process" "$(awk -v o="$(odds_ms 1)" \
  -v c="$single_csv_ms" 'BEGIN { printf "%.2f ms (%.2f times --csv)", o, o / c }')"
figure "velmora --odds, couple, whole process" "$(printf '%.2f ms' "$(odds_ms 2)")"

# --- Start-up: from starting the program in a running tmux pane to the title box.
e2e_start "$program"
e2e_wait_for "Use Tab key to highlight selection"
title_shown() { e2e_screen | grep -qF "Use Tab key to highlight selection"; }
runs=9
times=()
for _ in $(seq "$runs"); do
  e2e_tmux respawn-pane -k -t e2e env LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM="$E2E_TERM" \
    sh -c 'clear; exec "$0"' "$program"
  start=$(now_ms)
  until title_shown; do sleep 0.002; done
  times+=($(($(now_ms) - start)))
done
figure "Start-up to the title box (median of $runs)" \
  "$(printf '%s\n' "${times[@]}" | median) ms (all: ${times[*]})"

# --- Idle at the main menu: the CPU time the program uses in 10 seconds.
e2e_keys Tab Enter
e2e_wait_for "Select an item by using a mouse, arrows keys or press a highlighted letter"
pid=$(e2e_tmux display -p -t e2e '#{pane_pid}')  # the program, exec'd by the pane's shell
cpu_ticks() { sed 's/^.*) //' "/proc/$pid/stat" | awk '{ print $12 + $13 }'; }
before=$(cpu_ticks)
sleep 10
ticks=$(($(cpu_ticks) - before))
figure "CPU while idle at the main menu for 10 s" \
  "$((ticks * 1000 / $(getconf CLK_TCK))) ms ($ticks ticks of 1/$(getconf CLK_TCK) s)"

# --- Bytes written to the terminal, read from the pane's output stream.
stream="$E2E_DIR/stream"
: >"$stream"
e2e_tmux pipe-pane -t e2e "cat >>'$stream'"
sleep 0.3
size() { stat -c %s "$stream"; }
settled_size() {  # once nothing more has come for 150 ms
  local last=-1 now
  now=$(size)
  while [ "$now" != "$last" ]; do
    last=$now
    sleep 0.15
    now=$(size)
  done
  echo "$now"
}
full=0
bytes_for() {  # label, then the command that makes the change and waits for it
  local label=$1 from bytes
  shift
  from=$(settled_size)
  "$@"
  bytes=$(($(settled_size) - from))
  if [ "$full" -gt 0 ]; then
    figure "$label" "$bytes bytes ($((bytes * 100 / full)) % of a full repaint)"
  else
    figure "$label" "$bytes bytes"
  fi
  last_bytes=$bytes
}

open_pull_down() { e2e_keys d; e2e_wait_for "Soc Sec Base"; }
close_pull_down() { e2e_keys Escape; e2e_wait_gone "Soc Sec Base"; }
request_shown() { e2e_screen_has "Velmora needs a terminal"; }
repaint_after_resize() {  # the text that shows once the screen is back
  e2e_resize 24 80
  e2e_wait_until "the size request" 10 request_shown
  settled_size >/dev/null
  bytes_for "$2" e2e_resize 25 80
  e2e_wait_for "$1"
  full=$last_bytes
}
table_top() {  # the first age shown; the frame before it is one character, not one byte
  local line
  line=$(e2e_row 7)
  echo "${line:1:3}"
}
top_before=""
table_moved() { [ "$(table_top)" != "$top_before" ]; }
scroll_down() {
  top_before=$(table_top)
  e2e_keys Down
  e2e_wait_until "the table to scroll" 10 table_moved
}

# A full repaint is what the program sends when the terminal is resized back: every
# cell of the screen, from a cleared terminal.
repaint_after_resize "Select an item by using a mouse" "Full repaint of the main screen"
bytes_for "Open a pull-down menu" open_pull_down
bytes_for "Close it again (Esc)" close_pull_down
e2e_keys r s
e2e_wait_for "Press any key to continue"
e2e_keys Space
e2e_wait_for "Use UP/Down keys to scroll data."
full=0
repaint_after_resize "Use UP/Down keys to scroll data." "Full repaint of the comparison table"
bytes_for "Down arrow: scroll the comparison table one age" scroll_down
e2e_tmux pipe-pane -t e2e
