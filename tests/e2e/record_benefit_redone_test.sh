#!/usr/bin/env bash
# A worker with an SSA statement on 3 January 2027 types the wages of the coming years on
# the Income and Tax screen: the benefit worked out from the record is redone, and the
# Social Security screen and the results show the new figure, with SSA's own estimate in
# words beside it; --explain says what each kind of year brings, as its rows take it.
. "$(dirname "$0")/lib.sh"
velmora=$1
statement=$(cd "$(dirname "$0")/../cli/data" && pwd)/sample-statement.xml
main_prompt="Select an item by using a mouse, arrows keys or press a highlighted letter"
E2E_ENV=(SOURCE_DATE_EPOCH=1798934400) # 3 January 2027
note="Worked out from your record; redone as the wages change."
estimate="SSA: \$3,437 at 67, if your last wages go on."

# The statement's worker (born 2 March 1964, $50,000 a year from 1986 to 2025) is 63 in
# 2027: $3,437.00 at 62 in 2026 with December 2026's 3.6 %, $3,560.70.
e2e_start "$velmora" --earnings "$statement" --rules 2027
e2e_wait_for "VELMORA"
e2e_keys Tab Enter
e2e_wait_for "$main_prompt"
e2e_open_data_input 1 " Social Security "
e2e_assert_at 10 33 " 3560 "
e2e_assert_at 9 12 "$note"
e2e_assert_at 14 12 "$estimate"
e2e_keys Enter
e2e_wait_gone " Social Security "

# $150,000 at 63 to 66 (2027 to 2030), the years before full retirement age at 67. By hand
# (earnings.md; the AIME and PIA formula): they replace the four lowest of the 35 years
# counted, AIME $9,960, PIA $3,557.20, with the 3.6 % $3,685.20.
e2e_open_data_input 3 " Income/Tax Data "
e2e_keys Down
for age in 63 64 65 66; do
  e2e_keys Enter
  e2e_entry 150000 " at $age, now \$0"
  e2e_wait_for " $age      150000"
  e2e_keys Down
done
e2e_keys Escape
e2e_wait_gone " Income/Tax Data "

e2e_open_data_input 1 " Social Security "
e2e_assert_at 10 33 " 3685 "
e2e_assert_at 9 12 "$note"
e2e_assert_at 14 12 "$estimate"
e2e_keys Enter
e2e_wait_gone " Social Security "

# Results / Show on Screen: the summary, then the comparison table.
e2e_keys M-r
e2e_wait_for "Show on Screen"
e2e_keys s
e2e_wait_for "Press any key to continue"
e2e_assert_row_contains 9 "Your Soc Sec BASE monthly payment, \$                 3685"
e2e_keys Space
e2e_wait_for "Use UP/Down keys to scroll data.  Press ENTER to exit."
e2e_keys Enter
e2e_wait_for "$main_prompt"
e2e_exit_by_menu
e2e_wait_exit
e2e_assert_exit_status 0

# --explain with the same wages: its heading names each kind of year its rows hold, in the
# words of their notes, and the statement's estimates in words.
echo '{"earnedIncome": {"63": 150000, "64": 150000, "65": 150000, "66": 150000}}' >"$E2E_DIR/plan.json"
SOURCE_DATE_EPOCH=1798934400 "$velmora" --earnings "$statement" --rules 2027 --plan "$E2E_DIR/plan.json" \
  --explain >"$E2E_DIR/out" || e2e_fail "--explain failed"
for words in "Years posted: the earnings the record gives." \
  "Past years the record does not list (not in record): nothing earned." \
  "Years from 62 not posted, past or to come: the plan's wages of that age" \
  "2026   62          0.00  184,500  1.0000000          0.00       not in record" \
  "2027   63    150,000.00  192,300  1.0000000    150,000.00    *  earnedIncome" \
  'Monthly benefit at full retirement age (monthlyBenefit): $3,685.' \
  "SSA's statement estimates \$2,405 a month at 62, \$3,437 at 67 and \$4,261 at 70."; do
  grep -qxF -- "$words" "$E2E_DIR/out" || e2e_fail "--explain lacks '$words': $(cat "$E2E_DIR/out")"
done
! grep -q "EstimatedBenefitAmount\|futureEarnings" "$E2E_DIR/out" ||
  e2e_fail "--explain names tags or a figure its rows do not take: $(cat "$E2E_DIR/out")"
! grep -qE '^[0-9]{4} +-' "$E2E_DIR/out" || e2e_fail "--explain lists a year before birth"
echo "record benefit redone: ok"
