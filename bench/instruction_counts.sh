#!/bin/sh
# Counts with callgrind the instructions of the runs that have targets,
# on a Release build of the program, and fails when one is over its
# target: the 32767-month dialogue run, the 30-year session answered P
# (with a stand-in lp), and --csv, --json and --html=FILE at 32767 months.
# The counts are those of x86-64 with Debian 12's compiler and C library;
# elsewhere they are only a guide.
#
#   bench/instruction_counts.sh [PROGRAM]   (default build-release/loancompare)
set -eu

program=${1:-build-release/loancompare}
[ -x "$program" ] || { echo "$0: no program at $program" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "$0: needs valgrind" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
mkdir "$work/bin"
printf '#!/bin/sh\ncat >/dev/null\n' >"$work/bin/lp"
chmod +x "$work/bin/lp"

terms="-a 90000 -f .07 -r .045 -s .01 -c .095 -m 32767"
over=0

# count NAME TARGET_MILLIONS INPUT ARGS...: the run's instructions, and
# whether they are within the target.
count() {
  name=$1 target=$2 input=$3
  shift 3
  printf '%b' "$input" | PATH="$work/bin:$PATH" LC_ALL=C valgrind \
    --tool=callgrind --callgrind-out-file="$work/out" --log-file="$work/log" \
    "$program" "$@" >/dev/null
  refs=$(sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' "$work/log")
  [ -n "$refs" ] || refs=$(sed -n 's/.*refs: *\([0-9,]*\).*/\1/p' "$work/log" | tr -d ,)
  millions=$(awk -v r="$refs" 'BEGIN { printf "%.1f", r / 1e6 }')
  if awk -v r="$refs" -v t="$target" 'BEGIN { exit !(r > t * 1e6) }'; then
    verdict="OVER the target"
    over=1
  else
    verdict="within"
  fi
  printf '  %-28s %7s million, target %s million: %s\n' "$name" "$millions" "$target" "$verdict"
}

echo "instructions of $program:"
count "dialogue, 32767 months" 60 '90000\n.07\n.045\n.01\n.095\n32767\n'
# shellcheck disable=SC2046
count "session of 30 years, P" 3.5 \
  "90000\n.07\n.045\n.01\n.095\n360\n$(printf '\\n%.0s' $(seq 29))P\n"
# shellcheck disable=SC2086
count "--csv, 32767 months" 110 '' $terms --csv="$work/table.csv"
# shellcheck disable=SC2086
count "--json, 32767 months" 110 '' $terms --json="$work/table.json"
# shellcheck disable=SC2086
count "--html=FILE, 32767 months" 110 '' $terms --html="$work/page.html"
exit "$over"
