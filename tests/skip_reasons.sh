#!/bin/sh
# Run by ctest once the tests have run: names every test of the run that
# was skipped, with the reason it gave, so that the usual ctest output says
# why. A test that skips prints a line ending in "Skipped" and its reason on
# the next line, as GoogleTest's GTEST_SKIP does.
# While ctest runs, its log of the run is still LastTest.log.tmp.
log=$1
[ -r "$log.tmp" ] && log=$log.tmp
[ -r "$log" ] || exit 0
awk '
  /^[0-9]+\/[0-9]+ Test: / { name = substr($0, index($0, " Test: ") + 7); said = 0; next }
  want { print "  " name ": " $0; want = 0; said = 1; next }
  /(^|: )Skipped$/ && !said { want = 1 }
' "$log" | {
  if IFS= read -r first; then
    echo "Why they were skipped:"
    printf '%s\n' "$first"
    cat
  fi
}
