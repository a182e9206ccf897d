#!/usr/bin/env bash
# Velmora's speed, memory and terminal figures side by side with references measured in
# the same run, so that the ratios hold on other machines where the times do not: the
# calculation and the odds against 1000 dependent additions, whole processes against
# dialog(1) and against each other (interleaved runs, the median of the paired ratios),
# the memory at the main menu against dialog's, and the bytes sent to terminals without
# back-colour erase (tmux-256color) and with it (xterm-256color) against dialog's and
# less's.
# Usage: bench/run_benchmarks.sh   (builds build/ first; needs tmux, valgrind, dialog and
# less, which scripts/install-deps.sh bench installs; takes about a minute and a half)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh bench
# Stated in full, so whatever run.sh or test.sh left in build/ is set back.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_BENCH=ON \
  -DVELMORA_FUZZ=OFF -DVELMORA_SANITIZE= >/dev/null
cmake --build build --target velmora velmora_bench velmora_paired_runs >/dev/null
program=$PWD/build/velmora
plan_file=$PWD/examples/married-early.json

. tests/e2e/lib.sh
set -e

figure() { printf '  %-58s %s\n' "$1" "$2"; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

processor=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
echo "Velmora benchmarks: ${processor:-unknown processor}, $(nproc) cores, $(date -u +%Y-%m-%d)"

# --- The calculation, as the Results commands run it, and reading a plan file, each as
# a multiple of the reference: 1000 additions, each waiting for the one before.
bench_csv="$E2E_DIR/bench.csv"
build/bench/velmora_bench --benchmark_format=csv 2>/dev/null >"$bench_csv"
microseconds() {  # of the benchmark named exactly
  awk -F, -v name="\"$1\"" '$1 == name {
    u = $5; gsub(/"/, "", u); t = $3
    print (u == "ns") ? t / 1000 : (u == "us") ? t : (u == "ms") ? t * 1000 : t * 1e6 }' \
    "$bench_csv"
}
reference=$(microseconds BM_DependentAdds)
figure "Reference: 1000 dependent additions" "$(printf '%.3f us' "$reference")"
while IFS='|' read -r name label; do
  time=$(microseconds "$name")
  figure "$label" "$(awk -v t="$time" -v r="$reference" 'BEGIN {
    if (t < 1000) printf "%.2f us, %.2f x the reference", t, t / r
    else printf "%.3f ms, %.0f x the reference", t / 1000, t / r }')"
done <<'BENCHMARKS'
BM_RunCalculationStartUpPlan|RunCalculation, start-up plan
BM_RunCalculationMarriedWithIncomes|RunCalculation, married, incomes to 99
BM_RunCalculationStartUpPlan2026|RunCalculation, start-up plan, 2026 rules
BM_RunCalculationMarriedWithIncomes2026|RunCalculation, married, incomes to 99, 2026 rules
BM_HouseholdRowsMarriedWithIncomes2026|Household rows by month, the same married plan
BM_DecisionGridStartUpPlan|Decision grid (--grid), start-up plan
BM_DecisionGridMarriedWithIncomes|Decision grid (--grid), married, incomes to 99
BM_DecisionGridStartUpPlan2026|Decision grid (--grid), start-up plan, 2026 rules
BM_DecisionGridMarriedWithIncomes2026|Decision grid (--grid), married, incomes to 99, 2026 rules
BM_LoadPlanFile|LoadPlanFile, the example plan
BM_StatementOfElementsOfTheMostAttributes|A 1 MiB statement, elements of 32 attributes
BM_StatementOfDeepEstimates|A 1 MiB statement, estimates nested 250 deep
BM_OddsSingleWorkerWholeYears|Odds (--odds), single worker, whole years: 9 x 58 lifetimes
BM_OddsSingleWorker|Odds, single worker, every month: 97 x 58 lifetimes
BM_OddsCoupleWholeYears|Odds, couple, whole years: 81 x 3,364 pairs of lives
BM_OddsCouple|Odds, couple, every month: 9,409 x 3,364 pairs of lives
BM_OddsCoupleBornMidYear|Odds, the couple born mid-year, whole years
BM_SharedOutcomesOnePair|One start pair's 3,364 pairs of lives, shared
BM_OutcomesByEveryRunOnePair|The same, a full calculation for each
BENCHMARKS

# Instructions do not depend on the machine's speed or load at all.
callgrind_out="$E2E_DIR/callgrind.out"
valgrind --tool=callgrind --callgrind-out-file="$callgrind_out" \
  --toggle-collect='velmora::RunCalculation(velmora::Plan&)' build/bench/velmora_bench \
  --benchmark_filter='BM_RunCalculationMarriedWithIncomes$' --benchmark_min_time=0.3 \
  >/dev/null 2>&1
instructions=$(callgrind_annotate --inclusive=yes --tree=calling "$callgrind_out" 2>/dev/null |
  awk '/>   .*velmora::RunCalculation\(velmora::Plan&\) \(/ {
    calls = $0; sub(/.*\(/, "", calls); sub(/x\).*/, "", calls); gsub(/,/, "", calls)
    ir = $1; gsub(/,/, "", ir); total += ir; n += calls }
    END { printf "%d", total / n }')
figure "RunCalculation, married, incomes to 99 (callgrind)" "$instructions instructions a call"

# --- Whole processes, interleaved: each round starts every command once.
paired="build/bench/velmora_paired_runs 300"
read -r dialog_ms _ < <($paired dialog --version)
{
  read -r _ _
  read -r version_ms version_ratio
  read -r csv_ms csv_ratio
} < <($paired dialog --version -- "$program" --version -- "$program" --csv --plan "$plan_file")
{
  read -r _ _
  read -r grid_ms grid_ratio
} < <($paired "$program" --csv --plan "$plan_file" -- "$program" --grid --plan "$plan_file")
figure "Reference: dialog --version (median of 300)" "$(printf '%.2f ms' "$dialog_ms")"
figure "velmora --version" "$(printf '%.2f ms, %.2f x dialog --version' "$version_ms" "$version_ratio")"
figure "velmora --csv --plan examples/married-early.json" \
  "$(printf '%.2f ms, %.2f x dialog --version' "$csv_ms" "$csv_ratio")"
figure "velmora --grid, same plan" "$(printf '%.2f ms, %.2f x --csv' "$grid_ms" "$grid_ratio")"
{
  read -r _ _
  read -r grid2026_ms grid2026_ratio
} < <($paired "$program" --rules 2026 --csv --plan "$plan_file" -- \
  "$program" --rules 2026 --grid --plan "$plan_file")
figure "velmora --grid, same plan, --rules 2026" \
  "$(printf '%.2f ms, %.2f x --csv --rules 2026' "$grid2026_ms" "$grid2026_ratio")"
single_plan=$PWD/bench/plans/odds-single.json
couple_plan=$PWD/bench/plans/odds-couple.json
{
  read -r _ _
  read -r single_ms single_ratio
  read -r couple_ms couple_ratio
} < <($paired "$program" --csv --plan "$single_plan" -- "$program" --odds --plan "$single_plan" \
  -- "$program" --odds --plan "$couple_plan")
figure "velmora --odds, single worker" \
  "$(printf '%.2f ms, %.2f x --csv of the plan' "$single_ms" "$single_ratio")"
figure "velmora --odds, couple" \
  "$(printf '%.2f ms, %.2f x --csv of the single plan' "$couple_ms" "$couple_ratio")"

# --- Memory and bytes in a pseudo-terminal of 80 x 25.
session() { python3 bench/pty_session.py "$@"; }
dialog_box=(dialog --msgbox "Velmora compares two start ages." 10 50)
pss_ratios=()
for _ in 1 2 3 4 5; do
  ours=$(session tmux-256color --pss --step "Tab Enter" -- "$program" | tail -n 1)
  theirs=$(session tmux-256color --pss -- "${dialog_box[@]}" | tail -n 1)
  pss_ratios+=("$(ratio "$ours" "$theirs") $ours $theirs")
done
read -r pss_ratio pss_ours pss_theirs < <(printf '%s\n' "${pss_ratios[@]}" | sort -n | sed -n 3p)
figure "PSS at the main menu (median of 5)" \
  "$pss_ours kB, $pss_ratio x dialog --msgbox ($pss_theirs kB)"

build/velmora --report --plan "$plan_file" >"$E2E_DIR/report.txt"
for term in tmux-256color xterm-256color; do
  ours=$(session "$term" -- "$program" | head -n 1)
  theirs=$(session "$term" -- "${dialog_box[@]}" | head -n 1)
  figure "First frame, TERM=$term" "$ours bytes, $(ratio "$ours" "$theirs") x dialog ($theirs)"
  ours=$(session "$term" --step "Tab Enter" --step "r s" --step Space --step Down -- "$program" |
    tail -n 1)
  theirs=$(session "$term" --step Down -- less "$E2E_DIR/report.txt" | tail -n 1)
  figure "One Down in the comparison table, TERM=$term" \
    "$ours bytes, $(ratio "$ours" "$theirs") x less ($theirs)"
done

# --- Start-up: from starting the program in a running tmux pane to the title box.
e2e_start "$program"
e2e_wait_for "Use Tab key to highlight selection"
title_shown() { e2e_screen | grep -qF "Use Tab key to highlight selection"; }
box_shown() { e2e_screen | grep -qF "Velmora compares two start ages."; }
shown_after_ms() {  # the test that tells the first screen is there, then the command
  local test=$1 start
  shift
  e2e_tmux respawn-pane -k -t e2e env LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM="$E2E_TERM" \
    sh -c 'clear; exec "$@"' sh "$@"
  start=$(now_ms)
  until $test; do sleep 0.002; done
  echo $(($(now_ms) - start))
}
runs=9
times=()
dialog_times=()
for _ in $(seq "$runs"); do
  times+=("$(shown_after_ms title_shown "$program")")
  dialog_times+=("$(shown_after_ms box_shown "${dialog_box[@]}")")
done
ours=$(printf '%s\n' "${times[@]}" | median)
theirs=$(printf '%s\n' "${dialog_times[@]}" | median)
figure "Start-up in tmux to the title box (median of $runs)" \
  "$ours ms, $(ratio "$ours" "$theirs") x dialog's box ($theirs ms; all: ${times[*]})"
e2e_tmux respawn-pane -k -t e2e env LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM="$E2E_TERM" "$program"
e2e_wait_for "Use Tab key to highlight selection"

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
