#!/usr/bin/env bash
# Checks .ci/provision-cross with no network at all (in a network namespace
# of its own), on a target whose archive lags this machine's: a package
# directory made here stands for the target's archive, with the target's
# packages as an earlier provisioning downloaded them and the target's C
# library an update behind this machine's, as when one architecture's copy
# of a security update has not reached the archive yet.
#
#   tests/provision_cross_test.sh [TRIPLET]      (default: s390x-linux-gnu)
#
# Needs root (for the network namespace) and what an earlier
# `.ci/provision-cross TRIPLET` left: the cross compiler, qemu-user and the
# target's .debs in build-cross/TRIPLET/debs. This machine's build is the
# one in NATIVE_BUILD (default: build), whose program is built here if
# needed. Everything else goes to a temporary directory, removed at the end.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 2

t=${1:-s390x-linux-gnu}
toolchain=cmake/toolchains/$t.cmake
[ -f "$toolchain" ] || { echo "unknown target $t" >&2; exit 2; }
arch=$(sed -n 's/^set(loancompare_debian_arch \(.*\))$/\1/p' "$toolchain")
multiarch=$(sed -n 's/^set(loancompare_multiarch \(.*\))$/\1/p' "$toolchain")
debs=build-cross/$t/debs
native_build=${NATIVE_BUILD:-build}
jobs=${JOBS:-$(nproc)}
if ! ls "$debs"/*.deb >/dev/null 2>&1; then
  echo "no .debs in $debs: run .ci/provision-cross $t first" >&2
  exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# apt reads the package directories as its unprivileged user _apt.
chmod 755 "$work"
passed=0
failed=0
pass() { echo "ok: $1"; passed=$((passed + 1)); }
fail() { echo "FAILED: $1"; failed=$((failed + 1)); }

# A package directory holding the .debs in "$@" and an index of them, and
# an apt sources file for it at $work/NAME.list, where $1 is NAME.
make_archive() {
  local name=$1
  shift
  mkdir -p "$work/$name"
  cp "$@" "$work/$name/"
  (cd "$work/$name" && dpkg-scanpackages --multiversion . 2>/dev/null >Packages)
  echo "deb [trusted=yes] file:$work/$name ./" >"$work/$name.list"
}

# Provisions target $t into the directory $1 from the sources file $2,
# with no network: the output goes to $work/provision.log.
provision() {
  LOANCOMPARE_CROSS_DIR=$1 LOANCOMPARE_CROSS_SOURCES=$2 \
    unshare --net .ci/provision-cross "$t" >"$work/provision.log" 2>&1
}

# What this machine's package state is: what dpkg has installed and for
# which architectures, apt's package lists, and the target's multiarch
# library directory.
package_state() {
  sha256sum /var/lib/dpkg/status
  dpkg --print-foreign-architectures
  ls -l --time-style=+%s.%N /var/lib/apt/lists
  ls -l --time-style=+%s.%N "/usr/lib/$multiarch" 2>&1
}

# Every file of the directory $1 with its inode and time of change: what
# stays the same unless something in it is written again.
listing() { (cd "$1" && find . -printf '%p %i %C@\n' | sort); }

# The target's C library, an update behind this machine's.
host_libc=$(dpkg-query -W -f='${Version}' "libc6:$(dpkg --print-architecture)")
older_libc=$host_libc~older
dpkg --compare-versions "$older_libc" lt "$host_libc" || exit 2
mkdir -p "$work/libc6/DEBIAN"
cat >"$work/libc6/DEBIAN/control" <<EOF
Package: libc6
Version: $older_libc
Architecture: $arch
Multi-Arch: same
Maintainer: loancompare's tests <tests@localhost>
Description: the target's C library, an update behind this machine's
EOF
dpkg-deb -b -Zxz "$work/libc6" "$work/libc6_${older_libc}_$arch.deb" >/dev/null
make_archive lagging "$debs"/*.deb "$work/libc6_${older_libc}_$arch.deb"

echo "=== provisioning $t from a package directory whose libc6:$arch is $older_libc, this machine's $host_libc"
before=$(package_state)
cross=$work/cross
sysroot=$cross/$t/sysroot
if provision "$cross" "$work/lagging.list"; then
  pass "provisions a target whose C library is older than this machine's"
else
  cat "$work/provision.log"
  fail "provisions a target whose C library is older than this machine's"
fi
# Every package in the sysroot at the version the package directory has.
expected=$(for deb in "$debs"/*.deb; do
  dpkg-deb -f "$deb" Package Version | sed 's/^[A-Za-z]*: //' | paste -sd' '
done | sort)
if [ "$(sort "$sysroot/.packages" 2>/dev/null)" = "$expected" ]; then
  pass "takes each package at the version the archive has"
else
  diff <(echo "$expected") <(sort "$sysroot/.packages" 2>&1)
  fail "takes each package at the version the archive has"
fi
if [ "$(package_state)" = "$before" ]; then
  pass "leaves this machine's packages, architectures and package lists as they were"
else
  diff <(echo "$before") <(package_state)
  fail "leaves this machine's packages, architectures and package lists as they were"
fi

# A second run, with the package directory gone: nothing is downloaded and
# nothing in the sysroot is written again.
before=$(listing "$cross")
mv "$work/lagging" "$work/lagging-gone"
if provision "$cross" "$work/lagging.list" && [ "$(listing "$cross")" = "$before" ]; then
  pass "a second run downloads nothing and leaves the sysroot as it is"
else
  cat "$work/provision.log"
  fail "a second run downloads nothing and leaves the sysroot as it is"
fi
mv "$work/lagging-gone" "$work/lagging"

echo "=== building for $t against that sysroot"
build=$work/build-$t
if cmake -S . -B "$build" --toolchain "$toolchain" -DLOANCOMPARE_SYSROOT="$sysroot" \
    >"$work/configure.log" 2>&1 &&
    cmake --build "$build" -j"$jobs" --target loancompare >"$work/build.log" 2>&1; then
  pass "configures (GoogleTest found) and builds the program"
else
  cat "$work/configure.log" "$work/build.log"
  fail "configures (GoogleTest found) and builds the program"
fi
# MPFR, GMP and terminfo from the sysroot, as shared libraries.
outside=$(grep -E '^(MPFR_LIBRARY|GMP_LIBRARY|TERMINFO_LIBRARY|MPFR_INCLUDE_DIR|TERMINFO_INCLUDE_DIR|GTest_DIR):' \
  "$build/CMakeCache.txt" | grep -v "=$sysroot/usr/\(include\|lib/$multiarch/\(lib[a-z]*\.so\|cmake/GTest\)\)\$")
if [ -z "$outside" ] && [ "$(grep -c -E '^(MPFR|GMP|TERMINFO)_LIBRARY:' "$build/CMakeCache.txt")" = 3 ]; then
  pass "finds every header and library in the sysroot, the libraries shared"
else
  echo "${outside:-(not found)}"
  fail "finds every header and library in the sysroot, the libraries shared"
fi

# The 30-year example under qemu, through the command line (summary, table
# and printout) and the dialogue, byte for byte as this machine's build.
{ [ -f "$native_build/CMakeCache.txt" ] || cmake -S . -B "$native_build" >/dev/null; } &&
  cmake --build "$native_build" -j"$jobs" --target loancompare >/dev/null ||
  { echo "this machine's build failed" >&2; exit 1; }
# The emulator that the build's toolchain file names, one word a line.
emulator=()
[ -f "$build/tests/emulator" ] && mapfile -t emulator <"$build/tests/emulator"
example=(-a 90000 -f .07 -r .045 -s .01 -c .095 -m 360)
same=1
for output in --summary --csv=- --printout=-; do
  "$native_build/loancompare" "${example[@]}" "$output" >"$work/here.txt" 2>&1 &&
    [ -s "$work/here.txt" ] || { cat "$work/here.txt"; same=; }
  "${emulator[@]}" "$build/loancompare" "${example[@]}" "$output" \
    >"$work/there.txt" 2>&1 || same=
  cmp "$work/here.txt" "$work/there.txt" || same=
done
answers='90000\n.07\n.045\n.01\n.095\n360\n\n\n'
printf "$answers" | "$native_build/loancompare" >"$work/here.txt"
printf "$answers" | "${emulator[@]}" "$build/loancompare" >"$work/there.txt" 2>&1 || same=
cmp "$work/here.txt" "$work/there.txt" || same=
if [ -n "$same" ] && [ -s "$work/here.txt" ]; then
  pass "the program runs under qemu and answers as this machine's"
else
  diff "$work/here.txt" "$work/there.txt" | head -20
  fail "the program runs under qemu and answers as this machine's"
fi

echo "=== an archive that lacks a package"
# The sysroot made above no longer counts as complete (as when the list of
# packages grows); the archive now has no libmpfr6.
sed -i '$d' "$sysroot/.packages"
without_mpfr=()
for deb in "$debs"/*.deb; do
  [[ $deb == */libmpfr6_* ]] || without_mpfr+=("$deb")
done
make_archive incomplete "${without_mpfr[@]}" "$work/libc6_${older_libc}_$arch.deb"
if ! provision "$cross" "$work/incomplete.list" && grep -q libmpfr6 "$work/provision.log"; then
  pass "fails, naming the package the archive lacks"
else
  cat "$work/provision.log"
  fail "fails, naming the package the archive lacks"
fi
if [ -e "$sysroot/usr/lib/$multiarch/libmpfr.so" ]; then
  pass "keeps the sysroot it had"
else
  ls -la "$cross/$t"
  fail "keeps the sysroot it had"
fi

# A package that comes to need a library the sysroot does not get.
mkdir "$work/repack"
dpkg-deb -R "$debs"/libmpfr6_*.deb "$work/repack/libmpfr6"
sed -i 's/^Depends: /Depends: libquadruple9, /' "$work/repack/libmpfr6/DEBIAN/control"
dpkg-deb -b "$work/repack/libmpfr6" "$work/repack/libmpfr6_repacked.deb" >/dev/null
make_archive needs_more "${without_mpfr[@]}" "$work/repack/libmpfr6_repacked.deb" \
  "$work/libc6_${older_libc}_$arch.deb"
if ! provision "$work/cross-needs-more" "$work/needs_more.list" &&
    grep -q 'libmpfr6 needs libquadruple9' "$work/provision.log"; then
  pass "fails when a package needs a library the sysroot does not get, naming it"
else
  cat "$work/provision.log"
  fail "fails when a package needs a library the sysroot does not get, naming it"
fi
# It stopped with the sysroot half unpacked, and leaves none of it.
if [ -z "$(ls -A "$work/cross-needs-more/$t")" ]; then
  pass "leaves nothing half made"
else
  ls -la "$work/cross-needs-more/$t"
  fail "leaves nothing half made"
fi

echo "provision-cross: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
