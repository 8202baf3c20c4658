#!/usr/bin/env bash
# The built bash completion script in a real bash: sourced, asked as bash
# asks it (COMP_WORDS split where bash splits them, "=" its own word), and
# checked against the options that --help lists. Run as
#   bash --norc --noprofile completion_test.sh SCRIPT PROGRAM [WORDS...]
# where PROGRAM and WORDS start the built program (under an emulator in a
# build for another kind of machine).
set -uo pipefail
script=$1
shift
program=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

source "$script" || { echo "the script does not source"; exit 1; }
[[ $(complete -p loancompare) == "complete -F _loancompare loancompare" ]] ||
  { echo "loancompare is not completed by _loancompare"; exit 1; }

# The completions of the last of the words, as bash has split the command
# line "loancompare WORDS...", sorted, one a line.
completions() {
  COMP_WORDS=(loancompare "$@")
  COMP_CWORD=$#
  COMP_LINE="loancompare $*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _loancompare
  ((${#COMPREPLY[@]} == 0)) || printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort
}

# Checks that the completions of the words are the lines of `expected`.
expect() {
  local expected=$1
  shift
  local got
  got=$(completions "$@")
  if [[ $got != "$expected" ]]; then
    echo "loancompare $(printf '[%s] ' "$@"): expected"
    echo "${expected:-(nothing)}"
    echo "got"
    echo "${got:-(nothing)}"
    failures=$((failures + 1))
  fi
}

# The options of the help: "  -C, --csv[=FILE]" or "      --horizon=N"
# (read in the C locale, where [a-z] is the 26 letters; the completions
# are asked for in the locale of the test).
help=$("${program[@]}" --help) || { echo "--help fails"; exit 1; }
long=$(LC_ALL=C sed -n 's/^  \(-[A-Za-z], \|    \)\(--[a-z][a-z-]*\).*/\2/p' <<<"$help" | LC_ALL=C sort)
short=$(LC_ALL=C sed -n 's/^  \(-[A-Za-z]\), --.*/\1/p' <<<"$help" | LC_ALL=C sort)
[[ $(wc -l <<<"$long") -ge 20 && $(wc -l <<<"$short") -ge 14 ]] ||
  { echo "the help's options were not found in:"; echo "$help"; exit 1; }
# Those that take a value, "--name=" in the help, and those whose value is
# optional, "--name[=".
valued=$(LC_ALL=C sed -n 's/^  \(-[A-Za-z], \|    \)\(--[a-z][a-z-]*\)\[\{0,1\}=.*/\2=/p' <<<"$help" | LC_ALL=C sort)
optional=$(LC_ALL=C sed -n 's/^  \(-[A-Za-z], \|    \)\(--[a-z][a-z-]*\)\[=.*/\2/p' <<<"$help" | LC_ALL=C sort)
bare=$(LC_ALL=C comm -23 <(echo "$long") <(LC_ALL=C sed 's/=$//' <<<"$valued" | LC_ALL=C sort))

# Every option of the help, and nothing else, in its forms: "--name" when
# it takes no value or an optional one, "--name=" when it takes one.
all=$(printf '%s\n' "$bare" "$optional" "$valued" | LC_ALL=C sort)
expect "$all" --
expect "$all" ""
expect "$short" -
expect $'--csv\n--csv=' --cs
expect $'--arm-costs=\n--arm-points=\n--arm-rate=' --ar
expect $'--help' --he
expect "" --nothing
# The option words before do not change what is offered here.
expect $'--fixed-costs=\n--fixed-points=\n--fixed-rate=' -a 90000 --csv=t.csv --fix

# File names for an output's FILE, after "=", joined to the short option,
# and as the next word where the FILE is required; in a folder of files
# with blanks and a subfolder.
mkdir "$work/files" "$work/files/sub"
touch "$work/files/table.csv" "$work/files/two words.svg" "$work/files/.hidden"
cd "$work/files" || exit 1
files=$'.hidden\nsub\ntable.csv\ntwo words.svg'
expect "$files" --csv =
expect "table.csv" --csv = ta
expect "$files" --chart ""
expect "two words.svg" --chart tw
expect "two words.svg" -G tw
expect "two words.svg" --cha tw
expect $'-Ctable.csv' -Cta
expect "table.csv" --printout = ta
# Where "=" does not break words, "--csv=ta" is one word.
expect $'--csv=table.csv' --csv=ta
# An optional FILE is only joined on: the next word is no value.
expect "$all" --csv ""
# A value that is not a file or one of a list offers nothing.
expect "" --amount ""
expect "" --amount = 9
expect "" -a ""
expect "" --destination ""
cd / || exit 1

# Each option the help lists, given in full, is one that completion knows:
# none of its values is taken for an option.
while read -r option; do
  [[ $(completions "$option") == *"$option"* ]] ||
    { echo "$option is not offered for itself"; failures=$((failures + 1)); }
done <<<"$long"

((failures == 0)) || { echo "$failures completions differ"; exit 1; }
