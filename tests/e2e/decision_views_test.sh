#!/usr/bin/env bash
# The decision views through the program itself: sampled cells of --grid --csv against
# --csv of the same plan with that start age and life expectancy, the best mark and the
# crossovers; the --grid text; and the --chart picture, which must parse as XML, render,
# label all nine start ages, and be written whole or not at all.
set -u
unset VELMORA_RULES  # the rules are those the arguments and plans name
velmora=$1
dir=$(mktemp -d "${TMPDIR:-/tmp}/velmora-views.XXXXXX")
trap 'chmod -R u+w "$dir"; rm -rf "$dir"' EXIT
example="$(cd "$(dirname "$0")/../.." && pwd)/examples/married-early.json"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A married plan with incomes in many years up to 84; a variant keeps the entries up to
# its own life expectancy, as a plan file must.
plan_with() {  # start age, life expectancy
  local entries="" age
  for age in 62 63 64 65 70 75 80 84; do
    [ "$age" -le "$2" ] && entries="$entries${entries:+, }\"$age\": $((age * 300 + 1500)).25"
  done
  cat <<JSON
{"currentAge": 62, "retirementAge": $1, "lifeExpectancy": $2, "spouseAge": 59,
 "spouseRetirementAge": 63, "spouseLifeExpectancy": 88, "monthlyBenefit": 1620,
 "interestRate": 3.5, "inflationRate": 2.5, "colaRate": 3, "otherIncome": {$entries}}
JSON
}

plan_with 64 84 >"$dir/plan.json"
"$velmora" --grid --csv --plan "$dir/plan.json" >"$dir/grid.csv" || fail "--grid --csv failed"
[ "$(head -n 1 "$dir/grid.csv")" = "lifeExpectancy,startAge,finalCumulativeWithInterest,crossoverAge,best" ] ||
  fail "grid CSV header: $(head -n 1 "$dir/grid.csv")"
# Rows 63 to 99; start ages below each life expectancy: 37 * 9 cells less the 36 blanks.
[ "$(($(wc -l <"$dir/grid.csv") - 1))" = $((37 * 9 - 36)) ] || fail "grid CSV has $(wc -l <"$dir/grid.csv") lines"

# One best cell per row, and it is the row's largest (the first of equals).
awk -F, 'NR > 1 {
  if (!($1 in max) || $3 + 0 > max[$1]) { max[$1] = $3 + 0; first[$1] = $2 }
  if ($5 == 1) { best[$1] = $2; count[$1]++ }
} END {
  for (l in max) if (count[l] != 1 || best[l] != first[l]) { print "row " l; exit 1 }
}' "$dir/grid.csv" || fail "a best mark is not its row's largest cell"

for cell in 63:62 70:62 70:69 75:64 84:62 84:65 84:66 86:63 88:70 92:64 99:62 99:68 99:70; do
  life=${cell%:*} start=${cell#*:}
  line=$(grep "^$life,$start," "$dir/grid.csv") || fail "no grid cell for $life, $start"
  plan_with "$start" "$life" >"$dir/cell.json"
  "$velmora" --csv --plan "$dir/cell.json" >"$dir/cell.csv" || fail "--csv failed for $life, $start"
  final=$(tail -n 1 "$dir/cell.csv" | awk -F, '{ print $NF }')
  [ "$(echo "$line" | cut -d, -f3)" = "$final" ] ||
    fail "cell $life, $start is $(echo "$line" | cut -d, -f3), --csv ends with $final"
  # Read off the column: an early start's first negative age, a late start's first age
  # back at 0 or above; none at the full retirement age of 65.
  crossover=$(awk -F, -v s="$start" 'NR > 1 {
    v = $NF + 0
    if (s < 65 && v < 0) { print $1; exit }
    if (s > 65 && v < 0) behind = 1
    if (s > 65 && v >= 0 && behind) { print $1; exit }
  }' "$dir/cell.csv")
  [ "$(echo "$line" | cut -d, -f4)" = "$crossover" ] ||
    fail "cell $life, $start has crossover '$(echo "$line" | cut -d, -f4)', the table '$crossover'"
done

"$velmora" --grid --plan "$dir/plan.json" >"$dir/grid.txt" || fail "--grid failed"
awk 'length > 80 { exit 1 }' "$dir/grid.txt" || fail "a --grid line is wider than 80 columns"
grep -q "^Velmora decision grid, rules of 1994$" "$dir/grid.txt" || fail "no grid heading"
grep -q "^Reading: start at " "$dir/grid.txt" || fail "no reading of the grid"

# The chart: standalone SVG that parses, renders, and labels every start age.
"$velmora" --chart "$dir/chart.svg" --plan "$example" >"$dir/out" 2>"$dir/err" || fail "--chart: $(cat "$dir/err")"
[ ! -s "$dir/out" ] || fail "--chart FILE wrote to standard output"
xmllint --noout "$dir/chart.svg" || fail "the chart is not well-formed XML"
rsvg-convert -w 1000 -h 600 "$dir/chart.svg" -o "$dir/chart.png" || fail "rsvg-convert could not render the chart"
[ "$(head -c 8 "$dir/chart.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "no PNG came out"
for s in 62 63 64 65 66 67 68 69 70; do
  grep -q ">start $s\( (FRA)\)\?</text>" "$dir/chart.svg" || fail "the chart does not label $s"
done
! grep -qiE "<script|href|@font-face" "$dir/chart.svg" || fail "the chart refers outside itself"
"$velmora" --chart - --plan "$example" >"$dir/stdout.svg" || fail "--chart - failed"
cmp -s "$dir/stdout.svg" "$dir/chart.svg" || fail "--chart - differs from the file"

# A chart that cannot be written fails with a message and leaves nothing behind; an
# earlier chart of the same name stays as it was.
mkdir "$dir/locked"
cp "$dir/chart.svg" "$dir/locked/old.svg"
chmod a-w "$dir/locked"
if [ "$(id -u)" != 0 ]; then
  "$velmora" --chart "$dir/locked/old.svg" 2>"$dir/err"
  [ $? = 1 ] || fail "a chart into a read-only folder did not fail"
  grep -qF "velmora: $dir/locked/old.svg: cannot be written: " "$dir/err" || fail "message: $(cat "$dir/err")"
  cmp -s "$dir/locked/old.svg" "$dir/chart.svg" || fail "the earlier chart was changed"
fi
# A folder, or a folder that is missing, is refused before the chart is drawn.
mkdir "$dir/taken.svg"
"$velmora" --chart "$dir/taken.svg" 2>"$dir/err"
[ $? = 2 ] || fail "a chart over a folder was not refused"
grep -qxF "velmora: --chart $dir/taken.svg: is a folder" "$dir/err" || fail "message: $(cat "$dir/err")"
"$velmora" --chart "$dir/missing/chart.svg" 2>"$dir/err"
[ $? = 2 ] || fail "a chart into a missing folder was not refused"
[ "$(find "$dir" -name '.velmora-*' | wc -l)" = 0 ] || fail "a partial chart was left: $(ls -AR "$dir")"
"$velmora" --chart - >/dev/full 2>"$dir/err"
[ $? = 1 ] || fail "a chart to a full device did not fail"
echo "decision views: ok"
