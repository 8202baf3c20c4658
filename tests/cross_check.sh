#!/usr/bin/env bash
# Builds loancompare for other kinds of machine with Debian's cross
# compilers, runs its tests for each under qemu-user, and checks that
# thousands of generated sessions show and print, byte for byte, what this
# machine's build shows and prints, and that thousands of generated command
# lines (the ARM's schedule, the costs and the horizon among them) write the
# same summary, CSV table, chart, JSON and printout. The same are compared with this
# machine's build run as on a processor without FMA, and with a build that
# carries extended precision in MPFR (build-portable).
#
#   tests/cross_check.sh [TRIPLET...]
#
# TRIPLET is one of aarch64-linux-gnu, arm-linux-gnueabihf, i686-linux-gnu,
# s390x-linux-gnu and powerpc64le-linux-gnu (all five by default). What is
# missing is provided first by .ci/provision-cross: qemu-user and the cross
# compilers as packages (which needs root), each target's libraries
# unpacked into build-cross/TRIPLET/sysroot; a second run installs and
# downloads nothing. This machine's build is the one in NATIVE_BUILD
# (default: build), configured and built here if needed; each target's goes
# to build-TRIPLET, against that target's sysroot.
#
# Two builds are compared by the digests of their sessions
# (differential_sessions --digests 1, a line per session) and of their
# command lines (differential_command_lines --digests 1); where they
# differ, the first differing one is written out by both (--only K) and
# the two records are compared line by line.
set -uo pipefail
cd "$(dirname "$0")/.."

all_targets=(aarch64-linux-gnu arm-linux-gnueabihf i686-linux-gnu
  s390x-linux-gnu powerpc64le-linux-gnu)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all_targets[@]}")
native_build=${NATIVE_BUILD:-build}
# Where .ci/provision-cross puts the targets' sysroots.
cross_dir=$(realpath -m "${LOANCOMPARE_CROSS_DIR:-build-cross}")
jobs=${JOBS:-$(nproc)}

for t in "${targets[@]}"; do
  [ -f "cmake/toolchains/$t.cmake" ] || { echo "unknown target $t" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=()
summary=()

now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.0f s", b - a }'; }

# The tests that run under qemu: the pieces (the figure tables among them),
# the program through pipes, and the program at a pseudo-terminal.
test_labels='^(pieces|program|terminal)$'
# Under qemu-user, posix_spawn's child runs as a plain fork, so a spooler
# that cannot be started looks started and then exits with status 127: the
# program then says that the output did not close instead of that it could
# not get into the printer (or, from the command line, that lp refused the
# printout instead of that it could not be started). Only the emulator
# does this. A limit on the address space binds the emulator, not the
# program, so the test of memory running out is left out too.
not_under_qemu='^((Printing|CommandLine)\.WithoutASpoolerNothingIsPrinted|Robustness\.OutOfMemoryEndsWithOneLineAndChangesNoFile)$'

# The numbers of the sessions whose digests differ between the files $1
# and $2, one a line. A line of digests is a session's or command line's
# number, then its digests (a command line's one a column, "csv=...").
differing_sessions() {
  awk 'NR == FNR { first[$1] = $0; next } first[$1] != $0 { print $1 }' "$1" "$2"
}

# For the first ten command lines whose digests differ between the files $1
# and $2, its number and the names of the columns that differ (the words,
# the usage error or an output), "17: csv json".
differing_outputs() {
  awk 'function columns(line, into,   n, w, i, c) {
         delete into; n = split(line, w, " ")
         for (i = 2; i <= n; i++) { split(w[i], c, "="); into[c[1]] = c[2] }
       }
       NR == FNR { first[$1] = $0; next }
       first[$1] != $0 && shown++ < 10 {
         columns(first[$1], old); columns($0, now); out = $1 ":"
         for (c in now) if (!(c in old) || old[c] != now[c]) out = out " " c
         for (c in old) if (!(c in now)) out = out " " c " (no longer)"
         print out
       }' "$1" "$2"
}

# The two drivers, by the kind of thing they generate: "session" runs
# whole dialogues, "line" command lines. This machine's, whose digests
# ($work/reference-KIND) every other build is compared with, are
# $native_build/tests/DRIVER.
driver_of() {
  case $1 in
    session) echo differential_sessions ;;
    line) echo differential_command_lines ;;
  esac
}

# Compares what the driver of kind $1 run by the words "$@" generates with
# this machine's, under the name $2 (the words follow it). Where they
# differ, shows the first differing one in full: its input (or its
# words), and how the two records differ; both records are kept in
# NATIVE_BUILD/cross-check/.
compare_sessions() {
  local kind=$1 name=$2 id file status=0 k
  shift 2
  local reference_file=$work/reference-$kind
  local reference_driver=$native_build/tests/$(driver_of "$kind")
  id=$(tr -c 'a-zA-Z0-9\n' - <<<"$name")
  file=$work/$id.$kind.digests
  "$@" --digests 1 >"$file" || {
    echo "$name: the $kind driver failed (exit status $?)"
    status=1
  }
  if cmp -s "$reference_file" "$file"; then
    return $status
  fi
  local differing=()
  mapfile -t differing < <(differing_sessions "$reference_file" "$file")
  if [ ${#differing[@]} -eq 0 ]; then
    echo "$name: $(wc -l <"$file") ${kind}s written, this machine $(wc -l <"$reference_file")"
    return 1
  fi
  k=${differing[0]}
  echo "$name: ${#differing[@]} ${kind}s differ from this machine's: ${differing[*]:0:30}"
  local mine=$native_build/cross-check/$kind-$k-this-machine.txt
  local theirs=$native_build/cross-check/$kind-$k-$id.txt
  mkdir -p "$native_build/cross-check"
  "$reference_driver" --only "$k" >"$mine"
  "$@" --only "$k" >"$theirs"
  if [ "$kind" = session ]; then
    echo "$name: the first, session $k; its input (cat -v):"
    awk '/^-- input /{ on = 1; next } /^-- screen /{ exit } on' "$mine" | cat -v | sed 's/^/    /'
  else
    echo "$name: what differs, by command line:"
    differing_outputs "$reference_file" "$file" | sed 's/^/    line /'
    echo "$name: the first, line $k; its words:"
    grep -m1 '^-- args' "$mine" | sed 's/^-- args/   /'
  fi
  echo "$name: how $kind $k differs (cat -v; --- this machine, +++ $name; kept in $mine and $theirs):"
  diff -u --label "this machine" --label "$name" <(cat -v "$mine") <(cat -v "$theirs")
  return 1
}

# Both drivers of kind session and line, run by the words "$@" with the
# driver's path for the word DRIVER, compared with this machine's under the
# name $1; "$1: all equal" when they are.
compare_both() {
  local name=$1 kind ok=0
  shift
  for kind in session line; do
    local words=() w
    for w in "$@"; do
      words+=("${w//DRIVER/$(driver_of "$kind")}")
    done
    if compare_sessions "$kind" "$name" "${words[@]}"; then
      echo "$name: all ${kind}s equal this machine's, byte for byte"
    else
      ok=1
    fi
  done
  return $ok
}

start=$(now)
if ! .ci/provision-cross "${targets[@]}"; then
  echo "could not install what the cross builds need" >&2
  exit 1
fi
summary+=("installing: $(since "$start")")

start=$(now)
{ [ -f "$native_build/CMakeCache.txt" ] || cmake -S . -B "$native_build" >/dev/null; } &&
  cmake --build "$native_build" -j"$jobs" --target differential_sessions \
    differential_command_lines >/dev/null ||
  { echo "this machine's build failed" >&2; exit 1; }
# The committed digests record what every session showed and printed, and
# what every command line wrote, when they were made; ctest's
# Sessions.EveryOnePrints and CommandLines.EveryOutputAsRecorded name each
# one that has changed since.
for kind in session line; do
  fixture=tests/fixtures/session_digests.txt
  [ "$kind" = line ] && fixture=tests/fixtures/command_line_digests.txt
  "$native_build/tests/$(driver_of "$kind")" --digests 1 >"$work/reference-$kind" ||
    { echo "this machine's $kind driver failed" >&2; exit 1; }
  if ! cmp -s "$work/reference-$kind" "$fixture"; then
    echo "this machine's ${kind}s differ from $fixture:" \
      $(differing_sessions "$fixture" "$work/reference-$kind" | head -30)
    [ "$kind" = line ] &&
      differing_outputs "$fixture" "$work/reference-$kind" | sed 's/^/    line /'
    failed+=("this machine's ${kind}s")
  fi
done
summary+=("this machine's session driver: $(since "$start")")

# The same build as on a processor without FMA, where the C library picks
# other routines, and this machine with the arithmetic done in MPFR.
echo "=== this machine"
start=$(now)
if ! compare_both "without FMA" \
    env GLIBC_TUNABLES=glibc.cpu.hwcaps=-FMA,-AVX2,-FMA4 "$native_build/tests/DRIVER"; then
  failed+=("without-FMA sessions")
fi
summary+=("sessions without FMA: $(since "$start")")
start=$(now)
if cmake -S . -B build-portable -DLOANCOMPARE_PORTABLE_EXTENDED=ON >/dev/null &&
    cmake --build build-portable -j"$jobs" --target differential_sessions \
      differential_command_lines >/dev/null; then
  if ! compare_both "MPFR form" build-portable/tests/DRIVER; then
    failed+=("MPFR-form sessions")
  fi
else
  echo "the MPFR form's build failed"
  failed+=("MPFR-form build")
fi
summary+=("sessions in the MPFR form: $(since "$start")")

for t in "${targets[@]}"; do
  echo "=== $t"
  start=$(now)
  sysroot=$cross_dir/$t/sysroot
  toolchain=(--toolchain "cmake/toolchains/$t.cmake")
  # A build directory configured against other libraries than the
  # target's sysroot (as before there were sysroots) is made anew.
  if [ -f "build-$t/CMakeCache.txt" ]; then
    if grep -qxF "LOANCOMPARE_SYSROOT:PATH=$sysroot" "build-$t/CMakeCache.txt"; then
      toolchain=()
    else
      rm -rf "build-$t"
    fi
  fi
  if ! { cmake -S . -B "build-$t" "${toolchain[@]}" -DLOANCOMPARE_SYSROOT="$sysroot" \
      >/dev/null &&
      cmake --build "build-$t" -j"$jobs" >/dev/null; }; then
    echo "$t: the build failed"
    failed+=("$t build")
    continue
  fi
  summary+=("$t build: $(since "$start")")
  start=$(now)
  echo "$t: not run under qemu: Printing.WithoutASpoolerNothingIsPrinted and CommandLine.WithoutASpoolerNothingIsPrinted (qemu-user cannot report a spooler that fails to start)"
  log="build-$t/cross-check-tests.log"
  if ctest --test-dir "build-$t" -j"$jobs" --output-on-failure \
      -L "$test_labels" -E "$not_under_qemu" >"$log" 2>&1; then
    grep -E '^[0-9]+% tests passed' "$log"
  else
    cat "$log"
    failed+=("$t tests")
  fi
  summary+=("$t tests: $(since "$start")")
  start=$(now)
  # Run through the emulator that the build's toolchain file names.
  mapfile -t emulator <"build-$t/tests/emulator"
  if ! compare_both "$t" "${emulator[@]}" "build-$t/tests/DRIVER"; then
    failed+=("$t sessions")
  fi
  summary+=("$t sessions: $(since "$start")")
done

echo "=== times"
printf '  %s\n' "${summary[@]}"
if [ ${#failed[@]} -gt 0 ]; then
  echo "=== failed: ${failed[*]}"
  exit 1
fi
echo "=== every target builds, passes its tests and shows the same sessions"
