#!/usr/bin/env bash
# The manual pages of the game and the puzzle tools match the programs: every option that --help
# lists is documented in the page and every option the page documents is one the program lists, and
# each column of pebron-check's table has its entry.
# pebron-generate's examples, as written, work in a folder that holds the sample figures file
# the package ships. The game's own page documents the options the game answers.
# Usage: manual_pages_test.sh PEBRON_CHECK PEBRON_GENERATE MAN_SOURCE_DIR SET_FILE SAMPLE_FIGURES GAME
set -euo pipefail
check=$1
generate=$2
pages=$3
set_file=$4
sample=$5
game=$6

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

options() { grep -oE -- '--[a-z][a-z-]*' | sort -u; }

for program in "$check" "$generate" "$game"; do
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

# Each example is a line ".B pebron\-generate ..." under EXAMPLES; it runs in a folder of its
# own beside a copy of the sample, named as the example names it.
work="$(mktemp -d "${TMPDIR:-/tmp}/pebron-examples.XXXXXX")"
trap 'rm -rf "$work"' EXIT
examples=0
while read -r line; do
  examples=$((examples + 1))
  read -r -a words <<<"$(sed 's/^\.B //; s/\\-/-/g' <<<"$line")"
  folder="$work/$examples"
  mkdir "$folder"
  cp "$sample" "$folder/figures.txt"
  status=0
  (cd "$folder" && "$generate" "${words[@]:1}") >"$folder.log" 2>&1 || status=$?
  [ "$status" -eq 0 ] || fail "the example \"${words[*]}\" ends with status $status: $(tail -n 3 "$folder.log")"
done < <(sed -n '/^\.SH EXAMPLES/,/^\.SH SEE ALSO/p' "$pages/pebron-generate.6.in" | grep '^\.B pebron\\-generate ')
[ "$examples" -gt 0 ] || fail "pebron-generate's page shows no examples"

if [ "$failures" -ne 0 ]; then
  echo "$failures failures" >&2
  exit 1
fi
echo "the pages document the options and columns the programs have, and the $examples examples work"
