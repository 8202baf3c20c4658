#!/usr/bin/env bash
# The manual page formats without a warning from groff, nor from mandoc's
# lint where mandoc is installed.
set -euo pipefail
page=$1
command -v groff >/dev/null || { echo "groff is not installed"; exit 77; }
warnings=$(groff -man -ww -z "$page" 2>&1)
if [ -n "$warnings" ]; then
  echo "$warnings"
  exit 1
fi
if command -v mandoc >/dev/null; then
  mandoc -T lint "$page"
fi
# Every section a reader looks for is there.
for section in NAME SYNOPSIS DESCRIPTION SCREEN PRINTING \
    '"INPUT FROM A FILE OR PIPE"' '"EXIT STATUS"' EXAMPLES '"SEE ALSO"'; do
  grep -qx "\.SH $section" "$page" || { echo "no section $section"; exit 1; }
done
