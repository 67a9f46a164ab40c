#!/usr/bin/env bash
# The manual page against the program's own --help: every option and command the program takes
# is described, so a new option cannot go unmentioned. Also that groff reads the page cleanly.
#   manual_page.sh TARNWICK MANUAL_PAGE
set -euo pipefail
game=${1:?usage: manual_page.sh TARNWICK MANUAL_PAGE}
page=${2:?}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The page's words with roff's escaped hyphens as plain ones.
text=$(sed 's/\\-/-/g' "$page")
missing=()
for command in "" check fmt save sim "save dump" "save write" "save chart" "save verify"; do
    # shellcheck disable=SC2086 # the command's words go as separate arguments
    help=$("$game" $command --help)
    if [[ -n $command ]]; then
        grep -qF "$command" <<<"$text" || missing+=("command $command")
    fi
    while read -r option; do
        grep -qF -- "$option" <<<"$text" || missing+=("$option of '${command:-tarnwick}'")
    done < <(grep -oE '(^|[ ,])--[a-z][a-z-]*' <<<"$help" | sed 's/^[ ,]*//' | sort -u)
done
((${#missing[@]} == 0)) || fail "the manual page does not describe: ${missing[*]}"

warnings=$(groff -man -ww -z "$page" 2>&1)
[[ -z $warnings ]] || fail "groff: $warnings"
echo "the manual page describes every option"
