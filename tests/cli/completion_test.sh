#!/usr/bin/env bash
# Sources the bash completion of zarn-cli and asks it for candidates as bash
# does: COMP_WORDS and COMP_CWORD set, the completion function called.
# Usage: completion_test.sh COMPLETION_SCRIPT ZARN_CLI
set -uo pipefail
completion=$1 program=$2
failures=0

# shellcheck source=/dev/null
source "$completion"

# The candidates for a command line whose last word is being completed.
candidates() {
    COMP_WORDS=("$program" "$@")
    COMP_CWORD=$#
    COMPREPLY=()
    _zarn_cli
    printf '%s\n' "${COMPREPLY[@]}" | sort
}

expect() {
    local what=$1 expected=$2 actual=$3
    if [[ $actual != "$expected" ]]; then
        printf 'FAIL: %s\n  expected: %q\n  actual:   %q\n' "$what" "$expected" "$actual"
        failures=$((failures + 1))
    fi
}

# Lines of `candidates` that `pattern` matches whole.
has() { grep -qxF -- "$2" <<<"$1"; }
expect_has() {
    has "$2" "$3" || { printf 'FAIL: %s: no %q among\n%s\n' "$1" "$3" "$2"; failures=$((failures + 1)); }
}
expect_lacks() {
    ! has "$2" "$3" || { printf 'FAIL: %s: unexpected %q\n' "$1" "$3"; failures=$((failures + 1)); }
}

expect "registered for zarn-cli" "complete -F _zarn_cli zarn-cli" "$(complete -p zarn-cli)"
expect "commands" "$(printf 'categories\nconvert')" "$(candidates c)"
expect "convert options" "$(printf -- '--\n--category\n--exact\n--explain\n--subtype')" "$(candidates convert --)"
expect "categories" "$(printf 'Flow\\ Rate\nForce\nFrequency')" "$(candidates convert --category F)"
expect "subtypes of a category" "$(printf 'Mass\nMole\nVolume')" \
    "$(candidates convert --category 'Flow\ Rate' --subtype '')"
expect "temperature names and aliases" "$(printf 'degC\ndegF\ndegR\ndegree\\ Celsius\ndegree\\ Fahrenheit\ndegree\\ Rankine\ndegree\\ Reaumur')" \
    "$(candidates convert --category temperature 100 deg)"
expect "brackets and spaces quoted" "$(printf 'foot\\ \\[Canada\\]\nfootball\\ field\\ \\[Canada\\]')" \
    "$(candidates convert --category Length 1 'foot\ \[Ca' ; candidates convert --category Length 1 'footb' | grep Canada)"
expect "inside an opened quote" "foot [Canada]" "$(candidates convert --category Length 1 '"foot [Ca')"
expect "the To unit too" "$(printf 'nm\nnmi')" "$(candidates convert --category Length 1 km nm)"
expect "no units for the value" "" "$(candidates convert --category Length m)"

every=$(candidates convert 1 k)
expect_has "every category without --category" "$every" kelvin
expect_has "every category without --category" "$every" km
expect_has "every category without --category" "$every" kWh
expect_lacks "only what begins with the word" "$every" meter

expect "units: categories" "$(printf 'Length\nLight')" "$(candidates units L)"
expect "units: the tabs of a category" "$(printf 'Illuminance\nLuminance')" "$(candidates units light '')"
expect "units: options" "$(printf -- '--advanced\n--aliases')" "$(candidates units Length --a)"

((failures == 0)) && echo "bash completion: all candidates as expected"
exit $((failures > 0))
