#!/bin/sh
# Times this build's whole runs against another revision's, in one run of
# the benchmark: builds REVISION (a commit, tag or branch of this checkout)
# in a temporary directory, then runs the benchmark with that build as its
# baseline and prints each run's median time in both and their ratio.
#
#   bench/against_revision.sh [BUILD_DIR] REVISION [benchmark options]
#
# BUILD_DIR (default build-release) is a Release build of this checkout
# configured with -DLOANCOMPARE_TESTS=ON, which builds the benchmark.
set -eu

build=build-release
if [ $# -ge 2 ] && [ -d "$1" ]; then
  build=$1
  shift
fi
[ $# -ge 1 ] || { echo "usage: $0 [BUILD_DIR] REVISION [benchmark options]" >&2; exit 2; }
revision=$1
shift

bench=$build/bench/loancompare_benchmark
[ -x "$bench" ] || { echo "$0: no benchmark at $bench (configure $build with -DLOANCOMPARE_TESTS=ON)" >&2; exit 2; }
command -v jq >/dev/null || { echo "$0: needs jq" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
git archive --format=tar "$revision" | tar -x -C "$work" -f -
cmake -S "$work" -B "$work/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/build" -j"$(nproc)" --target loancompare >/dev/null

"$bench" --baseline="$work/build/loancompare" --benchmark_filter='^whole/' \
  --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true --benchmark_format=json "$@" \
  >"$work/times.json"

echo "median wall time of each whole run, this build against $revision:"
jq -r '
  [.benchmarks[] | select(.aggregate_name == "median")
   | {run: (.run_name | split("/")[1]), build: (.run_name | split("/")[2]),
      ms: .real_time}]
  | group_by(.run)[]
  | (map(select(.build == "this_build"))[0].ms) as $this
  | (map(select(.build == "baseline"))[0].ms) as $base
  | "  \(.[0].run): \($this * 100 | round / 100) ms against \($base * 100 | round / 100) ms, \(($this / $base) * 100 | round / 100)x"
' "$work/times.json"
