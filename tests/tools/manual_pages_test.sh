#!/usr/bin/env bash
# The manual pages of the puzzle tools match the programs: every option that --help lists is
# documented in the page and every option the page documents is one the program lists, and
# each column of pebron-check's table has its entry.
# Usage: manual_pages_test.sh PEBRON_CHECK PEBRON_GENERATE MAN_SOURCE_DIR SET_FILE
set -euo pipefail
check=$1
generate=$2
pages=$3
set_file=$4

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

options() { grep -oE -- '--[a-z][a-z-]*' | sort -u; }

for program in "$check" "$generate"; do
  name="$(basename "$program")"
  page="$pages/$name.6.in"
  listed="$("$program" --help | options)"
  documented="$(sed 's/\\-/-/g' "$page" | options)"
  [ -n "$listed" ] || fail "$name --help lists no options"
  if [ "$listed" != "$documented" ]; then
    fail "$name: the options of --help (<) and of its page (>) differ:"
    diff <(echo "$listed") <(echo "$documented") >&2 || true
  fi
done

# The table's heading, word by word, against the entries under OUTPUT in pebron-check's page.
heading="$("$check" "$set_file" | sed -n 2p)"
for column in $heading; do
  grep -qxF ".B $column" "$pages/pebron-check.6.in" || fail "pebron-check's page does not describe the column $column"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures failures" >&2
  exit 1
fi
echo "the pages document the options and columns the programs have"
