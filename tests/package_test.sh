#!/usr/bin/env bash
# Builds the Debian package from the build tree, checks what it holds and
# declares, and runs the program installed from it on the 30-year example.
set -euo pipefail
build=$1
version=$2
shift 2
# Any further words start a program built for another machine (its emulator).
emulator=("$@")
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" ||
  { cat "$work/cpack.log"; exit 1; }
arch=$(dpkg --print-architecture)
if [ ${#emulator[@]} -gt 0 ]; then
  arch=$(dpkg-deb -f "$work"/out/loancompare_"${version}"_*.deb Architecture)
fi
deb="$work/out/loancompare_${version}_${arch}.deb"
[ -f "$deb" ] || { echo "no $deb"; ls "$work/out"; exit 1; }

contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/loancompare ./usr/share/man/man1/loancompare.1 \
    ./usr/share/doc/loancompare/README.md; do
  grep -q " $file\$" <<<"$contents" || { echo "missing $file"; echo "$contents"; exit 1; }
done
info=$(dpkg-deb -I "$deb")
for field in "Package: loancompare" "Version: $version" \
    "Recommends: cups-client" "Depends: .*libc6" "Description: compare"; do
  grep -q "^ $field" <<<"$info" || { echo "no '$field'"; echo "$info"; exit 1; }
done

dpkg-deb -x "$deb" "$work/root"
mkdir "$work/bin"
printf '#!/bin/sh\ncat > "%s"\n' "$work/job" >"$work/bin/lp"
chmod +x "$work/bin/lp"
{ printf '90000\n.07\n.045\n.01\n.095\n360\n'; printf '\n%.0s' {1..29}; echo P; } |
  PATH="$work/bin:$PATH" ${emulator[@]+"${emulator[@]}"} "$work/root/usr/bin/loancompare" >"$work/screen"
grep -q ' 12   | \$ 164576.22                    | \$ 125558.01 ' "$work/screen" ||
  { echo "the last row is wrong"; tail -3 "$work/screen"; exit 1; }
# The closing page names the package's version.
grep -q "loancompare version $version " "$work/job" ||
  { echo "the closing page does not name version $version"; exit 1; }
grep -q "loancompare $version" "$work/root/usr/share/man/man1/loancompare.1" ||
  { echo "the manual page does not name version $version"; exit 1; }
