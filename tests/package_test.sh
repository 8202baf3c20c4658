#!/usr/bin/env bash
# Builds the Debian package from a clean copy of the source tree the way a
# packager does (without running the tests again inside it), has lintian
# check the upload, checks what the package holds and declares, and runs
# the program installed from it on the 30-year example.
set -euo pipefail
source=$1
version=$2
built_page=$3  # the manual page of the build tree, for comparison
built_completion=$4  # and its bash completion script
skip() { echo "package_test.sh: Skipped"; echo "$1"; exit 77; }
# The tools' words are read below (readelf's "Build ID", dpkg-deb's
# fields): they run in the C locale, in English. The program runs in the
# caller's locale.
if [ -n "${LC_ALL+set}" ]; then
  callers_locale=(env "LC_ALL=$LC_ALL")
else
  callers_locale=(env -u LC_ALL)
fi
export LC_ALL=C.UTF-8
unset LANGUAGE
for tool in dpkg-buildpackage dh lintian readelf; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
arch=$(dpkg --print-architecture)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Nothing of a build made in the tree goes into the copy; dpkg-buildpackage
# cleans what debhelper left in debian/.
mkdir "$work/src"
tar -C "$source" --exclude=./.git --exclude='./build*' --exclude='./obj-*' \
  -cf - . | tar -C "$work/src" -xf -
# A fresh environment: no make, debhelper or build flags of a package build
# that may be running these tests.
(cd "$work/src" && env -i PATH="$PATH" HOME="$work" LC_ALL=C.UTF-8 \
  DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" \
  dpkg-buildpackage -us -uc -b -Pnocheck) >"$work/build.log" 2>&1 ||
  { tail -40 "$work/build.log"; exit 1; }
deb="$work/loancompare_${version}_${arch}.deb"
dbgsym="$work/loancompare-dbgsym_${version}_${arch}.deb"
changes="$work/loancompare_${version}_${arch}.changes"
for file in "$deb" "$dbgsym" "$changes"; do
  [ -f "$file" ] || { echo "no $file"; ls "$work"; exit 1; }
done

lintian --fail-on error,warning "$changes" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log"; exit 1; }

contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/loancompare ./usr/share/man/man1/loancompare.1.gz \
    ./usr/share/bash-completion/completions/loancompare \
    ./usr/share/doc/loancompare/README.md.gz \
    ./usr/share/doc/loancompare/changelog.gz \
    ./usr/share/doc/loancompare/copyright; do
  grep -q " $file\$" <<<"$contents" || { echo "missing $file"; echo "$contents"; exit 1; }
done
# The documentation is what a user reads; the development notes stay in
# the source tree.
docs=$(sed -n 's|.* \./usr/share/doc/loancompare/\(.\)|\1|p' <<<"$contents" | LC_ALL=C sort | tr '\n' ' ')
[ "$docs" = "README.md.gz changelog.gz copyright " ] ||
  { echo "the package's documentation is: $docs"; exit 1; }
info=$(dpkg-deb -I "$deb")
for field in "Package: loancompare" "Version: $version" \
    "Recommends: cups-client" "Depends: .*libc6" "Depends: .*libtinfo6" \
    "Description: compare"; do
  grep -q "^ $field" <<<"$info" || { echo "no '$field'"; echo "$info"; exit 1; }
done

dpkg-deb -x "$deb" "$work/root"
dpkg-deb -x "$dbgsym" "$work/debug"
doc="$work/root/usr/share/doc/loancompare"
# The copyright file carries the licence word for word.
diff <(sed -n '/^Permission/,$p' "$source/LICENSE") \
     <(sed -n '/^License: Expat$/,$p' "$doc/copyright" | sed -n '/^ Permission/,$p' |
       sed 's/^ //; s/^\.$//') ||
  { echo "the copyright file does not carry LICENSE"; exit 1; }

# Stripped, with its debugging symbols in the -dbgsym package, and built
# hardened: read-only relocations bound at start, position independent,
# fortified and stack-protected.
bin="$work/root/usr/bin/loancompare"
sections=$(readelf -S -W "$bin")
if grep -qE ' \.(symtab|debug_info) ' <<<"$sections"; then
  echo "the binary is not stripped"; exit 1
fi
build_id=$(readelf -n "$bin" | sed -n 's/^ *Build ID: *//p')
[ -n "$build_id" ] || { echo "the binary has no build ID"; exit 1; }
debug_file="$work/debug/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug"
[ -f "$debug_file" ] || { echo "no $debug_file in the -dbgsym package"; exit 1; }
readelf -l -W "$bin" | grep -q GNU_RELRO || { echo "no RELRO"; exit 1; }
dynamic=$(readelf -d -W "$bin")
grep -qE 'FLAGS.*\bNOW\b' <<<"$dynamic" || { echo "not bound now"; exit 1; }
grep -qE 'FLAGS_1.*\bPIE\b' <<<"$dynamic" || { echo "not PIE"; exit 1; }
symbols=$(readelf --dyn-syms -W "$bin")
grep -q '__[a-z]*printf_chk' <<<"$symbols" || { echo "not fortified"; exit 1; }
grep -q '__stack_chk_fail' <<<"$symbols" || { echo "no stack protector"; exit 1; }

# The compressed manual page is the one the build makes.
cmp <(gzip -dc "$work/root/usr/share/man/man1/loancompare.1.gz") "$built_page" ||
  { echo "the packaged manual page differs from $built_page"; exit 1; }

# The completion script is the one the build writes, where bash-completion
# looks for the completion of the command loancompare, and is read as bash
# reads it there.
completion="$work/root/usr/share/bash-completion/completions/loancompare"
cmp "$completion" "$built_completion" ||
  { echo "the packaged completion differs from $built_completion"; exit 1; }
offered=$(bash --norc --noprofile -c 'source "$1" && COMP_WORDS=(loancompare --vers) &&
  COMP_CWORD=1 && _loancompare && echo "${COMPREPLY[*]}"' completion "$completion")
[ "$offered" = "--version" ] ||
  { echo "the packaged completion offers '$offered' for --vers"; exit 1; }

mkdir "$work/bin"
printf '#!/bin/sh\ncat > "%s"\n' "$work/job" >"$work/bin/lp"
chmod +x "$work/bin/lp"
{ printf '90000\n.07\n.045\n.01\n.095\n360\n'; printf '\n%.0s' {1..29}; echo P; } |
  PATH="$work/bin:$PATH" "${callers_locale[@]}" "$bin" >"$work/screen"
grep -q ' 12   | \$ 164576.22                    | \$ 125558.01 ' "$work/screen" ||
  { echo "the last row is wrong"; tail -3 "$work/screen"; exit 1; }
# The closing page and the manual page name the package's version.
grep -q "loancompare version $version " "$work/job" ||
  { echo "the closing page does not name version $version"; exit 1; }
grep -q "loancompare $version" "$built_page" ||
  { echo "the manual page does not name version $version"; exit 1; }
