#!/usr/bin/env bash
# The manual page renders without a warning and documents every option that --help
# lists, and every item of the Results menu; the bash completion offers those options,
# file names after --plan and the rule sets after --rules.
# Usage: man_page_test.sh PROGRAM
set -u
velmora=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
page=$root/doc/velmora.1
completion=$root/doc/velmora.bash-completion
dir=$(mktemp -d "${TMPDIR:-/tmp}/velmora-man.XXXXXX")
trap 'rm -rf "$dir"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

groff -ww -z -man "$page" 2>"$dir/groff" || fail "groff failed"
[ ! -s "$dir/groff" ] || fail "groff warns: $(cat "$dir/groff")"
MANWIDTH=80 man --warnings -l "$page" >"$dir/page" 2>"$dir/man" || fail "man -l failed"
[ ! -s "$dir/man" ] || fail "man -l warns: $(cat "$dir/man")"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS PRINTING "PLAN FILES" "EXIT STATUS" \
  ENVIRONMENT FILES EXAMPLES; do
  grep -qx "$section" "$dir/page" || fail "the page has no section $section"
done

# Every option of --help, as --help spells it, heads an entry of OPTIONS.
"$velmora" --help >"$dir/help" || fail "--help failed"
options=$(grep -oE -- '(^|[ [|])--?[a-z][a-z-]*' "$dir/help" | grep -oE -- '--?[a-z][a-z-]*' | sort -u)
[ "$(echo "$options" | wc -l)" -ge 7 ] || fail "found only these options in --help: $options"
sed -n '/^OPTIONS$/,/^[A-Z]/p' "$dir/page" >"$dir/options"
for option in $options; do
  grep -qE -- "^       ($option|.*, $option)([ ,=]|$)" "$dir/options" ||
    fail "the page's OPTIONS do not describe $option"
done
for variable in VELMORA_RULES VELMORA_PRINTER NO_COLOR TERM LANG; do
  grep -q "^       $variable" "$dir/page" || fail "ENVIRONMENT lacks $variable"
done

# DESCRIPTION names every item of the Results menu, those of current law too.
items=$(grep -oE '\{3, [1-9], "[^"]+"' "$root/src/session/main_screen.cpp" | cut -d'"' -f2)
[ "$(echo "$items" | wc -l)" -ge 4 ] || fail "found only these Results items: $items"
description=$(sed -n '/^\.SH DESCRIPTION/,/^\.SH /p' "$page" | tr -d '\\' | tr '\n' ' ')
while read -r item; do
  [[ $description == *"$item"* ]] || fail "DESCRIPTION does not name Results / $item"
done <<<"$items"

# The completion offers the same options, and files after --plan and the records' options.
touch "$dir/plan-a.json" "$dir/record-a.xml"
completed=$(cd "$dir" && bash -c '. "$1"; COMP_WORDS=("$2" --); COMP_CWORD=1; _velmora
  printf "%s\n" "${COMPREPLY[@]}"; COMP_WORDS=("$2" --plan plan-); COMP_CWORD=2; _velmora
  printf "%s\n" "${COMPREPLY[@]}"; COMP_WORDS=("$2" --spouse-earnings record-); _velmora
  printf "%s\n" "${COMPREPLY[@]}"; COMP_WORDS=("$2" --rules c); _velmora
  printf "%s\n" "${COMPREPLY[@]}"' _ "$completion" "$velmora")
for option in $options plan-a.json record-a.xml current; do
  case $option in --*) ;; -*) continue ;; esac
  echo "$completed" | grep -qx -- "$option" || fail "the completion does not offer $option"
done
echo "man page: ok"
