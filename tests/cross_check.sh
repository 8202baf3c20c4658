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
# missing is installed with apt-get, which needs root; a second run installs
# nothing. This machine's build is the one in NATIVE_BUILD (default: build),
# configured and built here if needed; each target's goes to build-TRIPLET.
set -uo pipefail
cd "$(dirname "$0")/.."

all_targets=(aarch64-linux-gnu arm-linux-gnueabihf i686-linux-gnu
  s390x-linux-gnu powerpc64le-linux-gnu)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all_targets[@]}")
native_build=${NATIVE_BUILD:-build}
jobs=$(nproc)

# What the toolchain file of target $2 sets loancompare_$1 to.
toolchain_value() {
  sed -n "s/^set(loancompare_$1 \\(.*\\))\$/\\1/p" "cmake/toolchains/$2.cmake" 2>/dev/null
}
# Debian's name for a target, and the name of its multiarch directory.
debian_arch() { toolchain_value debian_arch "$1"; }
multiarch_dir() { toolchain_value multiarch "$1"; }

for t in "${targets[@]}"; do
  [ -n "$(debian_arch "$t")" ] || { echo "unknown target $t" >&2; exit 2; }
done
failed=()
summary=()

now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.0f s", b - a }'; }

installed() {
  [ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" = "install ok installed" ]
}

# Everything the targets need: the cross compiler, and the libraries the
# build links and the tests use, for the target's architecture. The
# target's C library must be the very version this machine has (Debian
# installs one version of a library for all architectures), so it is asked
# for by version.
install_for_targets() {
  local libc wanted=() missing=() unpack=() t a
  libc=$(dpkg-query -W -f='${Version}' "libc6:$(dpkg --print-architecture)")
  installed qemu-user || missing+=(qemu-user)
  for t in "${targets[@]}"; do
    a=$(debian_arch "$t")
    for p in "g++-$t" "libc6:$a" "libmpfr-dev:$a" "libgmp-dev:$a" \
        "libgtest-dev:$a" "libgmock-dev:$a"; do
      installed "$p" || missing+=("$p")
    done
    installed "libncurses-dev:$a" || [ -e "/usr/lib/$(multiarch_dir "$t")/libtinfo.so" ] ||
      missing+=("libncurses-dev:$a")
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  for a in $(for t in "${targets[@]}"; do debian_arch "$t"; done); do
    dpkg --print-foreign-architectures | grep -qx "$a" || dpkg --add-architecture "$a"
  done
  export DEBIAN_FRONTEND=noninteractive
  apt-get -o DPkg::Lock::Timeout=900 update -qq || return 1
  wanted=(qemu-user)
  for t in "${targets[@]}"; do
    a=$(debian_arch "$t")
    wanted+=("g++-$t" "libc6:$a=$libc" "libmpfr-dev:$a" "libgmp-dev:$a"
      "libgtest-dev:$a" "libgmock-dev:$a")
    # ncurses' development package needs the target's libc6-dev, which the
    # archive may not have at this machine's version of the kernel headers
    # (linux-libc-dev must match too): then the target gets ncurses'
    # libraries as packages and their link-time files from the -dev package
    # unpacked by hand, beside the packages' own files.
    if installed "libncurses-dev:$a" ||
        apt-get -s -qq install "libncurses-dev:$a" "libc6-dev:$a=$libc" \
          "libc6:$a=$libc" >/dev/null 2>&1; then
      wanted+=("libncurses-dev:$a" "libc6-dev:$a=$libc")
    else
      wanted+=(libncurses-dev "libtinfo6:$a" "libncurses6:$a" "libncursesw6:$a")
      unpack+=("$t")
    fi
  done
  apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends \
    "${wanted[@]}" >/dev/null || return 1
  for t in "${unpack[@]}"; do
    local m dir
    a=$(debian_arch "$t")
    m=$(multiarch_dir "$t")
    [ -e "/usr/lib/$m/libtinfo.so" ] && continue
    echo "libncurses-dev:$a cannot be installed here; unpacking its libraries"
    dir=$(mktemp -d)
    chown _apt "$dir" 2>/dev/null
    (cd "$dir" && apt-get download -qq "libncurses-dev:$a") || return 1
    dpkg-deb --fsys-tarfile "$dir"/libncurses-dev_*.deb |
      tar -x -C / "./usr/lib/$m/" || return 1
    rm -rf "$dir"
  done
}

# The tests that run under qemu: the pieces (the figure tables among them),
# the program through pipes, and the program at a pseudo-terminal.
test_labels='^(pieces|program|terminal)$'
# Under qemu-user, posix_spawn's child runs as a plain fork, so a spooler
# that cannot be started looks started and then exits with status 127: the
# program then says that the output did not close instead of that it could
# not get into the printer. Only the emulator does this.
not_under_qemu='^Printing\.WithoutASpoolerNothingIsPrinted$'

# Runs "$@" and leaves its exit status in the file $1.
run_noting_status() {
  local file=$1
  shift
  "$@"
  echo $? >"$file"
}

# Compares every session that the command in the array named $3 writes
# with what this machine's build (the array named $2) writes, under the
# name $1.
compare_sessions() {
  local name=$1 work result byte first
  local -n here=$2 there=$3
  work=$(mktemp -d)
  result=$(cmp <(run_noting_status "$work/here" "${here[@]}") \
    <(run_noting_status "$work/there" "${there[@]}") 2>&1)
  local same=$?
  if [ $same -eq 0 ]; then
    # Both drivers have written everything; they end a moment later.
    for _ in $(seq 100); do
      [ -s "$work/here" ] && [ -s "$work/there" ] && break
      sleep 0.1
    done
    if [ "$(cat "$work/here" 2>/dev/null)" != 0 ] ||
        [ "$(cat "$work/there" 2>/dev/null)" != 0 ]; then
      echo "$name: the session driver failed (exit status here: $(cat "$work/here" 2>/dev/null), $name: $(cat "$work/there" 2>/dev/null))"
      rm -rf "$work"
      return 1
    fi
    rm -rf "$work"
    return 0
  fi
  # "differ: byte N, line L", or "EOF on NAME after byte N".
  byte=$(sed -n 's/.*differ: byte \([0-9]*\),.*/\1/p; s/.*after byte \([0-9]*\).*/\1/p' <<<"$result")
  [ -n "$byte" ] || byte=1
  first=$("${here[@]}" --locate "$byte")
  [ "$first" != none ] || first=$("${there[@]}" --locate "$byte")
  echo "$name: the sessions differ from this machine's from byte $byte on ($result)"
  echo "$name: first differing session: $first; its input (cat -v):"
  "${here[@]}" --only "$first" >"$work/here.txt"
  "${there[@]}" --only "$first" >"$work/there.txt"
  awk '/^-- input /{ on = 1; next } /^-- screen /{ exit } on' "$work/here.txt" | cat -v | sed 's/^/    /'
  echo "$name: how session $first differs (< this machine, > $name):"
  diff <(cat -v "$work/here.txt") <(cat -v "$work/there.txt") | cut -c1-200 | head -40
  diff <("${here[@]}" --digests 1) <("${there[@]}" --digests 1) |
    sed -n 's/^> \([0-9]*\) .*/\1/p' >"$work/sessions"
  echo "$name: $(wc -l <"$work/sessions") sessions differ: $(head -30 "$work/sessions" | tr '\n' ' ')"
  rm -rf "$work"
  return 1
}

start=$(now)
if ! install_for_targets; then
  echo "could not install what the cross builds need" >&2
  exit 1
fi
summary+=("installing: $(since "$start")")

# This machine's sessions, the reference for all the others.
reference=("$native_build/tests/differential_sessions")
start=$(now)
{ [ -f "$native_build/CMakeCache.txt" ] || cmake -S . -B "$native_build" >/dev/null; } &&
  cmake --build "$native_build" -j"$jobs" --target differential_sessions >/dev/null ||
  { echo "this machine's build failed" >&2; exit 1; }
summary+=("this machine's session driver: $(since "$start")")

# The same build as on a processor without FMA, where the C library picks
# other routines, and this machine with the arithmetic done in MPFR.
echo "=== this machine"
start=$(now)
without_fma=(env GLIBC_TUNABLES=glibc.cpu.hwcaps=-FMA,-AVX2,-FMA4 "${reference[@]}")
if compare_sessions "without FMA" reference without_fma; then
  echo "without FMA: all sessions equal, byte for byte"
else
  failed+=("without-FMA sessions")
fi
summary+=("sessions without FMA: $(since "$start")")
start=$(now)
portable=(build-portable/tests/differential_sessions)
if cmake -S . -B build-portable -DLOANCOMPARE_PORTABLE_EXTENDED=ON >/dev/null &&
    cmake --build build-portable -j"$jobs" --target differential_sessions >/dev/null; then
  if compare_sessions "MPFR form" reference portable; then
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
  toolchain=(--toolchain "cmake/toolchains/$t.cmake")
  [ -f "build-$t/CMakeCache.txt" ] && toolchain=()
  if ! { cmake -S . -B "build-$t" "${toolchain[@]}" >/dev/null &&
      cmake --build "build-$t" -j"$jobs" >/dev/null; }; then
    echo "$t: the build failed"
    failed+=("$t build")
    continue
  fi
  summary+=("$t build: $(since "$start")")
  start=$(now)
  echo "$t: not run under qemu: Printing.WithoutASpoolerNothingIsPrinted (qemu-user cannot report a spooler that fails to start)"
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
  mapfile -t cross <"build-$t/tests/emulator"
  cross+=("build-$t/tests/differential_sessions")
  if compare_sessions "$t" reference cross; then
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
