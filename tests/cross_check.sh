#!/usr/bin/env bash
# Builds loancompare for other kinds of machine with Debian's cross
# compilers, runs its tests for each under qemu-user, and checks that
# thousands of generated sessions show and print, byte for byte, what this
# machine's build shows and prints. The same sessions are compared with this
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
# (differential_sessions --digests 1, a line per session); where they
# differ, the first differing session is written out by both
# (--only K) and the two records are compared line by line.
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
# not get into the printer (or, from the command line, that lp did not take
# the printout instead of that it could not be started). Only the emulator
# does this. OutputFile.ASignalWhileWritingLeavesTheOldFile starts the
# program under strace by its own path, without the emulator, which a
# machine without a binfmt handler cannot run.
not_under_qemu='^((Printing|CommandLine)\.WithoutASpoolerNothingIsPrinted|OutputFile\.ASignalWhileWritingLeavesTheOldFile)$'

# The numbers of the sessions whose digests differ between the files $1
# and $2, one a line.
differing_sessions() {
  awk 'NR == FNR { first[$1] = $2; next } first[$1] != $2 { print $1 }' "$1" "$2"
}

# This machine's session driver, whose digests ($work/reference) every
# other build is compared with.
reference=("$native_build/tests/differential_sessions")

# Compares the sessions of the driver run by the words "$@" with this
# machine's, under the name $1 (the words follow it). Where they differ,
# shows the first differing session in full: its input, and how the two
# records differ; both records are kept in NATIVE_BUILD/cross-check/.
compare_sessions() {
  local name=$1 id file status=0 k
  shift
  id=$(tr -c 'a-zA-Z0-9\n' - <<<"$name")
  file=$work/$id.digests
  "$@" --digests 1 >"$file" || {
    echo "$name: the session driver failed (exit status $?)"
    status=1
  }
  if cmp -s "$work/reference" "$file"; then
    return $status
  fi
  local differing=()
  mapfile -t differing < <(differing_sessions "$work/reference" "$file")
  if [ ${#differing[@]} -eq 0 ]; then
    echo "$name: $(wc -l <"$file") sessions written, this machine $(wc -l <"$work/reference")"
    return 1
  fi
  k=${differing[0]}
  echo "$name: ${#differing[@]} sessions differ from this machine's: ${differing[*]:0:30}"
  local mine=$native_build/cross-check/session-$k-this-machine.txt
  local theirs=$native_build/cross-check/session-$k-$id.txt
  mkdir -p "$native_build/cross-check"
  "${reference[@]}" --only "$k" >"$mine"
  "$@" --only "$k" >"$theirs"
  echo "$name: the first, session $k; its input (cat -v):"
  awk '/^-- input /{ on = 1; next } /^-- screen /{ exit } on' "$mine" | cat -v | sed 's/^/    /'
  echo "$name: how session $k differs (cat -v; --- this machine, +++ $name; kept in $mine and $theirs):"
  diff -u --label "this machine" --label "$name" <(cat -v "$mine") <(cat -v "$theirs")
  return 1
}

start=$(now)
if ! .ci/provision-cross "${targets[@]}"; then
  echo "could not install what the cross builds need" >&2
  exit 1
fi
summary+=("installing: $(since "$start")")

start=$(now)
{ [ -f "$native_build/CMakeCache.txt" ] || cmake -S . -B "$native_build" >/dev/null; } &&
  cmake --build "$native_build" -j"$jobs" --target differential_sessions >/dev/null ||
  { echo "this machine's build failed" >&2; exit 1; }
"${reference[@]}" --digests 1 >"$work/reference" ||
  { echo "this machine's session driver failed" >&2; exit 1; }
# The committed digests record what every session showed and printed when
# they were made; ctest's Sessions.EveryOnePrints names each session that
# has changed since.
if ! cmp -s "$work/reference" tests/fixtures/session_digests.txt; then
  echo "this machine's sessions differ from tests/fixtures/session_digests.txt:" \
    $(differing_sessions tests/fixtures/session_digests.txt "$work/reference" | head -30)
  failed+=("this machine's sessions")
fi
summary+=("this machine's session driver: $(since "$start")")

# The same build as on a processor without FMA, where the C library picks
# other routines, and this machine with the arithmetic done in MPFR.
echo "=== this machine"
start=$(now)
if compare_sessions "without FMA" \
    env GLIBC_TUNABLES=glibc.cpu.hwcaps=-FMA,-AVX2,-FMA4 "${reference[@]}"; then
  echo "without FMA: all sessions equal, byte for byte"
else
  failed+=("without-FMA sessions")
fi
summary+=("sessions without FMA: $(since "$start")")
start=$(now)
if cmake -S . -B build-portable -DLOANCOMPARE_PORTABLE_EXTENDED=ON >/dev/null &&
    cmake --build build-portable -j"$jobs" --target differential_sessions >/dev/null; then
  if compare_sessions "MPFR form" build-portable/tests/differential_sessions; then
    echo "MPFR form: all sessions equal, byte for byte"
  else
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
  echo "$t: not run under qemu: Printing.WithoutASpoolerNothingIsPrinted and CommandLine.WithoutASpoolerNothingIsPrinted (qemu-user cannot report a spooler that fails to start), OutputFile.ASignalWhileWritingLeavesTheOldFile (it runs the program under strace without the emulator)"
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
  if compare_sessions "$t" "${emulator[@]}" "build-$t/tests/differential_sessions"; then
    echo "$t: all sessions equal this machine's, byte for byte"
  else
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
