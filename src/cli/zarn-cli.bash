# bash completion for zarn-cli: commands, options, categories and subtypes, and
# the unit names and aliases of the category chosen with --category (of every
# category when none is chosen). Names with spaces or brackets come back
# quoted; inside an opened quote they come back as they are.

# A word as the program will receive it: without its quotes and backslashes.
_zarn_cli_dequote() {
    local word=$1
    case $word in
        \"*) word=${word#\"}; word=${word%\"} ;;
        \'*) word=${word#\'}; word=${word%\'} ;;
        *) word=$(printf '%s' "$word" | sed 's/\\\(.\)/\1/g') ;;
    esac
    printf '%s' "$word"
}

# Fills COMPREPLY with the lines of standard input that begin with the word
# being completed ($1).
_zarn_cli_reply() {
    local cur=$1 wanted line
    wanted=$(_zarn_cli_dequote "$cur")
    local -a matches=()
    while IFS= read -r line; do
        [[ -n $line && $line == "$wanted"* ]] && matches+=("$line")
    done
    COMPREPLY=()
    ((${#matches[@]})) || return 0
    case $cur in
        \"* | \'*) COMPREPLY=("${matches[@]}") ;;
        *) mapfile -t COMPREPLY < <(printf '%s\n' "${matches[@]}" | sed 's/[][ ()'"'"'"\\$`&;|<>*?!#{}:=]/\\&/g') ;;
    esac
}

# The categories and their tabs as "CATEGORY<tab>SUBTYPE" lines.
_zarn_cli_pages() {
    local category subtypes subtype
    "$1" categories 2>/dev/null | while IFS=$'\t' read -r category subtypes; do
        while [[ -n $subtypes ]]; do
            subtype=${subtypes%%, *}
            printf '%s\t%s\n' "$category" "$subtype"
            [[ $subtypes == *", "* ]] && subtypes=${subtypes#*, } || subtypes=
        done
    done
}

# The unit names of both tables and the aliases of the pages that match the
# category ($2) and subtype ($3), ignoring case; every page when they are empty.
_zarn_cli_units() {
    local program=$1 category subtype
    _zarn_cli_pages "$program" | while IFS=$'\t' read -r category subtype; do
        [[ -n $2 && ${category,,} != "${2,,}" ]] && continue
        [[ -n $3 && ${subtype,,} != "${3,,}" ]] && continue
        "$program" units "$category" "$subtype"
        "$program" units "$category" "$subtype" --advanced
        "$program" units "$category" "$subtype" --aliases | cut -f1
    done 2>/dev/null | sort -u
}

_zarn_cli_subtypes() {
    local category subtype
    _zarn_cli_pages "$1" | while IFS=$'\t' read -r category subtype; do
        [[ -z $2 || ${category,,} == "${2,,}" ]] && printf '%s\n' "$subtype"
    done | sort -u
}

_zarn_cli() {
    local program=${COMP_WORDS[0]} cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    if ((COMP_CWORD == 1)); then
        _zarn_cli_reply "$cur" < <(printf '%s\n' convert categories units export find build-index --help --version)
        return 0
    fi

    # The options and operands typed before the word being completed.
    local category= subtype= ended= word i
    local -a operands=()
    for ((i = 2; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ -z $ended ]]; then
            case $word in
                --) ended=1; continue ;;
                --category) category=$(_zarn_cli_dequote "${COMP_WORDS[i + 1]}"); ((i++)); continue ;;
                --subtype) subtype=$(_zarn_cli_dequote "${COMP_WORDS[i + 1]}"); ((i++)); continue ;;
                --*) continue ;;
            esac
        fi
        operands+=("$(_zarn_cli_dequote "$word")")
    done

    case ${COMP_WORDS[1]} in
        convert)
            case $prev in
                --category) _zarn_cli_reply "$cur" < <("$program" categories 2>/dev/null | cut -f1); return 0 ;;
                --subtype) _zarn_cli_reply "$cur" < <(_zarn_cli_subtypes "$program" "$category"); return 0 ;;
            esac
            if [[ -z $ended && $cur == -* && ${#operands[@]} -eq 0 ]]; then
                _zarn_cli_reply "$cur" < <(printf '%s\n' --category --subtype --exact --explain --)
            elif ((${#operands[@]} == 1 || ${#operands[@]} == 2)); then
                _zarn_cli_reply "$cur" < <(_zarn_cli_units "$program" "$category" "$subtype")
            fi
            ;;
        units)
            if [[ $cur == -* ]]; then
                _zarn_cli_reply "$cur" < <(printf '%s\n' --advanced --by-size --aliases)
            elif ((${#operands[@]} == 0)); then
                _zarn_cli_reply "$cur" < <("$program" categories 2>/dev/null | cut -f1)
            elif ((${#operands[@]} == 1)); then
                _zarn_cli_reply "$cur" < <(_zarn_cli_subtypes "$program" "${operands[0]}")
            fi
            ;;
    esac
    return 0
}

complete -F _zarn_cli zarn-cli
