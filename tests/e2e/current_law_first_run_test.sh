#!/usr/bin/env bash
# A new user's first runs under current law on 3 January 2027, with an SSA statement of a
# worker born 2 March 1964: the help read in an 80 x 25 terminal names the law of a run
# without options and how to choose current law; --rules current is the law of 2027; the
# refusal of --earnings under 1994 offers it; the Age Data screen says that the 63 it
# shows comes from the statement's date of birth, and flags a typed 62 at once, so that no
# plan is kept that a later --plan refuses; a plan that still disagrees names the field.
. "$(dirname "$0")/lib.sh"
velmora=$1
data=$(cd "$(dirname "$0")/../cli/data" && pwd)
statement=$data/sample-statement.xml
saved="$E2E_DIR/plan.json"
out="$E2E_DIR/out"
err="$E2E_DIR/err"
main_prompt="Select an item by using a mouse, arrows keys or press a highlighted letter"
# 3 January 2027.
E2E_ENV=(SOURCE_DATE_EPOCH=1798934400)

# The help's first screenful under its command line, as a pager shows it, names both laws.
e2e_start_shell
e2e_command "'$velmora' --help | head -n 23"
e2e_wait_for "Usage: velmora"
# The help's first line comes right after the command line, which a long path to the
# program may fold onto a second row.
first=$(e2e_screen | grep -n "^Without options Velmora follows the law of 1994" | cut -d: -f1)
[ -n "$first" ] && [ "$first" -le 4 ] || e2e_fail "the help does not begin with the law (row '$first')"
e2e_assert_at "$first" 1 "Without options Velmora follows the law of 1994. For current law (2027) give"
e2e_assert_at $((first + 1)) 1 "--rules current, with --earnings FILE to take your benefit from your record:"
e2e_assert_at $((first + 2)) 1 "  velmora --rules current --earnings FILE"

# A statement under the default rules: the refusal names the newest rule set.
e2e_command "'$velmora' --earnings '$statement'; echo \"ended with \$?\""
e2e_wait_for "ended with 2"
e2e_assert_contains "choose current law with --rules current (the rules of 2027)"
e2e_assert_not_contains "--rules 2026"
e2e_tmux kill-server

# --rules current is the law of 2027, the same figures as --rules 2027.
today=SOURCE_DATE_EPOCH=1798934400
e2e_expect 0 "$today" --rules current --earnings "$statement" --csv
cp "$out" "$E2E_DIR/current.csv"
e2e_expect 0 "$today" --rules 2027 --earnings "$statement" --csv
cmp -s "$out" "$E2E_DIR/current.csv" || e2e_fail "--rules current is not --rules 2027"
e2e_expect 0 "$today" VELMORA_RULES=current --earnings "$statement" --csv
cmp -s "$out" "$E2E_DIR/current.csv" || e2e_fail "VELMORA_RULES=current is not 2027"

e2e_start "$velmora" --rules current --earnings "$statement" --save "$saved"
e2e_wait_for "VELMORA - rules of 2027"
e2e_assert_at 13 29 "VELMORA - rules of 2027"
e2e_keys Tab Enter
e2e_wait_for "$main_prompt"
e2e_assert_at 25 4 "Rules of 2027"

# The instruction page gives the current age as the age reached in 2027.
e2e_keys M-i
e2e_wait_for "Logic / Equations"
e2e_keys Down Enter
e2e_wait_for "Age Data Input Requirements"
e2e_assert_contains "Current Age       The age you reach in 2027"
e2e_assert_not_contains "Your age today"
e2e_keys Enter
e2e_wait_for "Already receiving since: if your benefit has started"
e2e_keys Enter
e2e_wait_gone "Already receiving since: if your benefit has started"
e2e_wait_for "$main_prompt"

# The statement's date of birth fills the age, which says where it comes from.
e2e_open_data_input 0 " Age/Spouse Data "
e2e_assert_at 9 6 "Current Age, (the age you reach in 2027) 63, from the date of birth"
e2e_assert_at 17 6 "Your date of birth, (YYYY-MM-DD)         1964-03-02"

# 62, the age of today until the birthday, is flagged as soon as it is entered, and the
# row keeps 63.
e2e_keys Down Enter
e2e_wait_for "Enter data and/or press ENTER"
e2e_type 62
e2e_keys Enter
e2e_wait_for "Age 62 does not agree with the date of birth 1964-03-02 (63 in"
e2e_assert_contains "2027): change the age or the date."
e2e_keys Enter
e2e_wait_gone "Age 62 does not agree"
e2e_assert_at 9 6 "Current Age, (the age you reach in 2027) 63, from the date of birth"
e2e_keys Escape
e2e_wait_gone " Age/Spouse Data "
e2e_exit_by_menu
e2e_wait_exit
e2e_assert_exit_status 0

# A week later the saved plan, which names the year of its rules, is taken with the
# statement.
grep -qF '"currentAge": 63' "$saved" || e2e_fail "the saved plan: $(cat "$saved")"
grep -qF '"rules": "2027"' "$saved" || e2e_fail "the saved plan's rules: $(cat "$saved")"
e2e_expect 0 SOURCE_DATE_EPOCH=1799539200 --rules current --earnings "$statement" \
  --plan "$saved" --report

# A plan that gives 62 all the same is refused with the field to change and its value.
sed 's/"currentAge": 63/"currentAge": 62/' "$saved" >"$E2E_DIR/typed.json"
e2e_expect 2 "$today" --rules current --earnings "$statement" --plan "$E2E_DIR/typed.json" --report
grep -qF "currentAge: 62 does not agree with" "$err" || e2e_fail "the refusal: $(cat "$err")"
grep -qF "change currentAge to 63" "$err" || e2e_fail "the refusal: $(cat "$err")"
echo "current law first run: ok"
