#!/usr/bin/env bash
# The manual page formats without a warning from groff nor from mandoc's
# lint.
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
for section in NAME SYNOPSIS DESCRIPTION SCREEN PRINTING \
    '"INPUT FROM A FILE OR PIPE"' '"EXIT STATUS"' '"SAME FIGURES EVERYWHERE"' ENVIRONMENT EXAMPLES \
    '"SEE ALSO"'; do
  grep -qx "\.SH $section" "$page" || { echo "no section $section"; exit 1; }
done
