#!/usr/bin/env bash
# A married 62-year-old under --rules 2027 on 3 January 2027 walks the Income and Tax
# screen's table with the keys and finds each cell where reading order puts it: Down runs
# through the ages, from the foot of a block on to the next age (14 Downs from "62 Other"
# reach "76 Other"), PgDn moves twelve ages, and the survivor's years (86 on, after the
# worker's life expectancy of 85) follow 85. Each entry box names the cell it opened and
# the value it holds, and the Social Security screen's two boxes say which amount each is.
. "$(dirname "$0")/lib.sh"
velmora=$1
main_prompt="Select an item by using a mouse, arrows keys or press a highlighted letter"
E2E_ENV=(SOURCE_DATE_EPOCH=1798934400)
plan="$E2E_DIR/couple.json"
echo '{"spouseAge": 60, "spouseRetirementAge": 67, "spouseLifeExpectancy": 95,
  "monthlyBenefit": 2400, "spouseOwnBenefit": 0}' >"$plan"

# Opens the entry box of the highlighted cell with Enter, waits for its caption, and
# closes it with an empty entry, which keeps the value.
caption_is() {
  e2e_keys Enter
  e2e_wait_for "$1"
  e2e_keys Enter
  e2e_wait_gone "$1"
}

e2e_start "$velmora" --rules 2027 --plan "$plan"
e2e_wait_for "VELMORA - rules of 2027"
e2e_keys Tab Enter
e2e_wait_for "$main_prompt"

e2e_open_data_input 3 " Income/Tax Data "
e2e_assert_row_contains 9 " 62  "
# Other at 62 (Earned, the spouse's wages, Other), then fourteen Downs.
e2e_keys Down Right Right
caption_is "Other income at 62, now \$0"
for _ in $(seq 14); do e2e_keys Down; done
caption_is "Other income at 76, now \$0"
e2e_assert_row_contains 11 " 76  "

# PgDn: twelve ages on, into the survivor's years, whose block now shows.
e2e_keys NPage
caption_is "Other income at 88, now \$0"
e2e_assert_row_contains 11 "S88"

# Home, then the Deduction column down to 85 and one more Down: the survivor's first year.
e2e_keys Home Right
caption_is "Deduction at 62, now \$"
for _ in $(seq 23); do e2e_keys Down; done
caption_is "Deduction at 85, now \$"
e2e_keys Down
caption_is "Deduction at 86, now \$"
e2e_assert_row_contains 9 "S86"
# PgUp goes back twelve ages, to the worker's own block.
e2e_keys PPage
caption_is "Deduction at 74, now \$"
e2e_keys Escape
e2e_wait_gone " Income/Tax Data "

# The Social Security screen's two boxes: the worker's benefit, then the spouse's own.
e2e_open_data_input 1 " Social Security "
e2e_keys Down
e2e_wait_for "Monthly benefit at full retirement age, now \$2,400"
e2e_keys Enter
e2e_wait_for "Spouse's own benefit at full retirement age, now \$0"
e2e_keys Enter
e2e_wait_gone "Spouse's own benefit at full retirement age, now"
e2e_keys Enter
e2e_wait_gone " Social Security "
e2e_wait_for "$main_prompt"
