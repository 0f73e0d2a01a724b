#!/usr/bin/env bash
# What pebron-generate says of the set it makes is what pebron-check says of the file: the same
# table, puzzle by puzzle (positions, paths, longest length, grade), but for the milliseconds.
# For random walks, fully and with --cap; for new puzzles of a level, which the same seed makes
# again; for figures, with one that cannot be brought to a single path, which is named, skipped
# and counted while the run goes on.
# Usage: generated_set_test.sh PEBRON_GENERATE PEBRON_CHECK SAMPLE_FIGURES
set -euo pipefail
generate=$1
check=$2
sample=$3

work="$(mktemp -d "${TMPDIR:-/tmp}/pebron-generated.XXXXXX")"
trap 'rm -rf "$work"' EXIT
cd "$work"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The table's puzzle lines without the milliseconds (columns 48 to 57) and without the name the
# generator puts after a figure's line.
table() { grep -E '^ {0,3}[0-9]+ +[0-9] ' "$1" | cut -c1-47,58- | sed 's/  | .*$//'; }

# Compares the generator's log with pebron-check's output on the same file, with its options.
agree() {
  local log=$1 set=$2
  shift 2
  local status=0
  "$check" "$@" "$set" >check.txt 2>&1 || status=$?
  [ "$status" -le 1 ] || fail "pebron-check $* $set exits with $status: $(cat check.txt)"
  if [ -z "$(table "$log")" ]; then
    fail "the generator's log holds no table: $(cat "$log")"
  elif [ "$(table "$log")" != "$(table check.txt)" ]; then
    fail "the generator's log and pebron-check $* differ on $set:"
    diff <(table "$log") <(table check.txt) >&2 || true
  fi
}

"$generate" --stones 30 --count 3 --seed 1 --output walks.txt 2>walks.log || fail "walks: $(cat walks.log)"
agree walks.log walks.txt
# A full answer: these walks have many paths, and grades above 1.
grep -qE '^ +[0-9]+ +5 +30 +(1000\+|[0-9]{2,3}) ' walks.log || fail "the walks have one path each: $(cat walks.log)"

"$generate" --stones 40 --count 3 --seed 2 --cap 50 --output capped.txt 2>capped.log || fail "capped walks: $(cat capped.log)"
agree capped.log capped.txt --cap 50
grep -q -- '-: not searched: ' capped.log || fail "the capped log does not say what it left out: $(cat capped.log)"

# New puzzles of a level, as the game makes them: one path each from level 3 on, the seed of each
# told, and the same seed makes the same set.
"$generate" --level 4 --count 3 --seed 5 --output level.txt 2>level.log || fail "level 4: $(cat level.log)"
agree level.log level.txt
"$check" --unique-from 3 --fewest-stones 4:32 level.txt >/dev/null || fail "the puzzles of level 4 are not sound: $(cat level.txt)"
[ "$(grep -cE '^ +[0-9]+ +4 +[0-9]+ +1 ' level.log)" = 3 ] || fail "not three puzzles of level 4 with one path: $(cat level.log)"
for seed in 5 6 7; do
  grep -qE "  \| seed $seed\$" level.log || fail "the log does not name seed $seed: $(cat level.log)"
done
"$generate" --level 4 --count 3 --seed 5 >again.txt 2>/dev/null
cmp -s level.txt again.txt || fail "the same seed makes another set"
# Without a seed one is drawn, and told.
"$generate" --level 1 --count 2 --output drawn.txt 2>drawn.log || fail "level 1: $(cat drawn.log)"
seed="$(grep -m1 -oE '^level 1, seed [0-9]+' drawn.log | grep -oE '[0-9]+$')"
"$generate" --level 1 --count 2 --seed "$seed" >told.txt 2>/dev/null
cmp -s drawn.txt told.txt || fail "the seed the log tells does not make the same set: $(cat drawn.log)"

# The sample figures and a filled block, which has far too many paths for level 3.
{
  cat "$sample"
  printf '\n= 3 block\noooo\noooo\noooo\noooo\n'
} >figures.txt
if "$generate" --figures figures.txt --per-level 1 --output set.txt 2>figures.log; then
  agree figures.log set.txt
  grep -q '^"block" (level 3) skipped: has more than 300 clearing paths' figures.log ||
    fail "the block is not named as skipped: $(cat figures.log)"
  grep -qx '1 of 6 figures skipped: "block" (level 3)' figures.log ||
    fail "the summary does not count the skipped figure: $(cat figures.log)"
  [ "$(head -n 1 set.txt | tr -d '\r')" = 5 ] || fail "the set does not hold the five other figures: $(head -n 1 set.txt)"
else
  fail "one figure that cannot be brought to one path ended the run: $(cat figures.log)"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failures" >&2
  exit 1
fi
echo "the generator's log and pebron-check agree on walks, capped walks and figures"
