#!/usr/bin/env bash
# The rules of 2026 in the real program: the title box and an instruction page under
# --rules 2026, the first line of --report, and the refusals of a wrong rule set.
. "$(dirname "$0")/lib.sh"
velmora=$1
out="$E2E_DIR/out"
err="$E2E_DIR/err"

# Runs the program without a terminal; its status lands in $status.
run() {
  "$velmora" "$@" >"$out" 2>"$err" </dev/null
  status=$?
}
expect() {
  local want=$1
  shift
  run "$@"
  [ "$status" = "$want" ] || e2e_fail "velmora $* ended with $status, not $want: $(cat "$err")"
}

# Headless: the report names the rules on its first line; without --rules, and with
# --rules 1994, it is the report of 1994 byte for byte.
expect 0 --report --rules 2026
[ "$(head -n 1 "$out")" = "Rules of 2026: Social Security and federal income tax as in force in 2026" ] ||
  e2e_fail "the 2026 report begins with '$(head -n 1 "$out")'"
sed -n 7p "$out" | grep -q "^Your Input Data" || e2e_fail "the 2026 report has no input data after its first line"
expect 0 --report
cp "$out" "$E2E_DIR/report1994"
[ -z "$(head -n 1 "$out")" ] || e2e_fail "the 1994 report begins with '$(head -n 1 "$out")'"
expect 0 --report --rules=1994
cmp -s "$out" "$E2E_DIR/report1994" || e2e_fail "--rules 1994 changed the report"
expect 0 --csv --rules 2026
head -n 1 "$out" | grep -q "^age,earnedIncome," || e2e_fail "the 2026 CSV has no header"

# The plan file's rules, and the command line over them.
echo '{"rules": "2026", "spouseAge": 60, "spouseOwnBenefit": 700}' >"$E2E_DIR/plan2026.json"
expect 0 --report --plan "$E2E_DIR/plan2026.json"
head -n 1 "$out" | grep -q "^Rules of 2026" || e2e_fail "the plan's rules were not taken"
expect 2 --report --rules 1994 --plan "$E2E_DIR/plan2026.json"
grep -qF "spouseOwnBenefit: is used only by the rules of 2026" "$err" ||
  e2e_fail "the 1994 refusal says: $(cat "$err")"
[ ! -s "$out" ] || e2e_fail "a refused plan wrote a report"

# A wrong rule set is refused with the accepted ones named.
expect 2 --rules 2025
grep -qF -- "--rules must be 1994 or 2026, not '2025'" "$err" || e2e_fail "--rules 2025 says: $(cat "$err")"
echo '{"rules": "current"}' >"$E2E_DIR/bad.json"
expect 2 --csv --plan "$E2E_DIR/bad.json"
grep -qF "rules: must be \"1994\" or \"2026\", not \"current\"" "$err" || e2e_fail "rules field: $(cat "$err")"
expect 0 --help
grep -qF -- "--rules YEAR" "$out" || e2e_fail "--help lacks --rules"

# Interactive: the title box names the rules, the pages give the figures of 2026.
e2e_start "$velmora" --rules 2026
e2e_wait_for "VELMORA - rules of 2026"
e2e_assert_at 13 29 "VELMORA - rules of 2026"
e2e_assert_contains "Use Tab key to highlight selection, then press Enter."
e2e_keys Enter  # Color
e2e_wait_for "Select an item by using a mouse, arrows keys or press a highlighted letter"
e2e_keys i e
e2e_wait_for "INFO - EARNED INCOME"
e2e_assert_contains "\$24,480 a year under full retirement age"
e2e_assert_not_contains "\$930"
e2e_keys Enter
e2e_wait_gone "INFO - EARNED INCOME"
e2e_keys i l
e2e_wait_for "INFO - LOGIC / EQUATIONS"
e2e_assert_contains "Taxes follow the seven brackets of 2026, from 10% to 37%."
e2e_keys Enter
e2e_wait_for "breakeven point"
e2e_keys Enter
e2e_wait_gone "breakeven point"
e2e_keys f x
e2e_wait_for "Press Tab to Select and then press Enter"
e2e_keys Enter
e2e_assert_exit_status 0
echo "rules 2026: ok"
