#!/usr/bin/env bash
# The manual page formats without a warning from groff nor from mandoc's
# lint, and fits 80 columns as a reader sees it.
set -euo pipefail
page=$1
for tool in groff mandoc; do
  command -v "$tool" >/dev/null ||
    { echo "man_test.sh: Skipped"; echo "$tool is not installed"; exit 77; }
done
warnings=$(groff -man -ww -z "$page" 2>&1)
if [ -n "$warnings" ]; then
  echo "$warnings"
  exit 1
fi
mandoc -T lint "$page"
# Every section a reader looks for is there.
# man sets the line 2 columns short of the terminal's width.
widest=$(groff -man -Tutf8 -P -cbou -rLL=78n "$page" | LC_ALL=C.UTF-8 wc -L)
[ "$widest" -le 80 ] || { echo "a line is $widest columns wide"; exit 1; }
for section in NAME SYNOPSIS DESCRIPTION OPTIONS SCREEN PRINTING \
    '"INPUT FROM A FILE OR PIPE"' '"EXIT STATUS"' '"SAME FIGURES EVERYWHERE"' ENVIRONMENT EXAMPLES \
    '"SEE ALSO"'; do
  grep -qx "\.SH $section" "$page" || { echo "no section $section"; exit 1; }
done
