#!/usr/bin/env bash
# Checks the manual page of zarn-cli: it renders without a single warning, it
# names every command and option of the program's usage, and its examples
# print what the program prints.
# Usage: manual_page_test.sh MANUAL_PAGE ZARN_CLI
set -uo pipefail
page=$1 program=$2
failures=0
fail() { printf 'FAIL: %s\n' "$*"; failures=$((failures + 1)); }

if ! command -v groff >/dev/null; then
    echo "groff is not installed (scripts/setup installs it): manual page not checked"
    exit 77
fi

warnings=$(groff -ww -z -man "$page" 2>&1)
[[ -z $warnings ]] || fail "groff warns: $warnings"
if command -v man >/dev/null; then
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=w -l "$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "man -l warns: $warnings"
fi

# The page's text as typed, with roff's escapes for '-', '"' and '\' undone.
text=$(sed -e 's/\\-/-/g' -e 's/\\(dq/"/g' -e 's/\\(rs/\\/g' "$page")

usage=$("$program" --help)
for command in $(sed -n 's/^  \([a-z][a-z-]*\).*/\1/p' <<<"$usage"); do
    grep -q "^\.B $command\b" <<<"$text" || fail "no entry for the command $command"
done
for option in $(grep -o -- '--[a-z][a-z-]*' <<<"$usage" | sort -u); do
    grep -q -- "$option" <<<"$text" || fail "no mention of the option $option"
done

# Each example is a line '.RB "$ " "COMMAND"' followed by the lines it prints.
zarn-cli() { "$program" "$@"; }
export -f zarn-cli
export program
examples=$(sed -n '/^\.SH EXAMPLES/,/^\.fi/p' <<<"$text" | sed '1,2d;$d')
command= shown=
check_example() {
    [[ -n $command ]] || return 0
    local printed
    printed=$(bash -c "$command" 2>&1)
    [[ $printed == "$shown" ]] || fail "example '$command' prints '$printed', the page shows '$shown'"
}
while IFS= read -r line; do
    if [[ $line =~ ^\.RB\ \"\$\ \"\ \"(.*)\"$ ]]; then
        check_example
        command=${BASH_REMATCH[1]} shown=
    else
        shown+=${shown:+$'\n'}$line
    fi
done <<<"$examples"
check_example

((failures == 0)) && echo "manual page: renders cleanly, complete, examples as printed"
exit $((failures > 0))
