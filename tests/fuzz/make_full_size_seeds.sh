#!/usr/bin/env bash
# make_full_size_seeds.sh PEBRON_GENERATE: writes the fuzzers' seeds of full size into
# seeds/: a set of 100 puzzles of 100 stones each (random walks, as pebron-generate makes them
# for the solver's benchmark), and the records of that set with every puzzle cleared, behind
# the records fuzzer's bytes that give the set's shape (100 puzzles of 100 stones).
set -euo pipefail
generate=$1
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
set_file="$here/seeds/puzzle_set/full_set.txt"
records_file="$here/seeds/records/full_set.txt"

"$generate" --stones 100 --count 100 --seed 7 --output "$set_file" 2>/dev/null

{
  printf '\x64'
  for _ in $(seq 100); do printf '\x64'; done
  # Every puzzle cleared on a date, with a long record, along its stones in row order.
  tr -d '\r' <"$set_file" | awk '
    NR == 1 { printf "100\r\n"; next }
    { line = NR - 2; row = line % 18 }
    row == 0 { next }
    row == 1 { printf "1,\"26-12-%02d\",%d\r\n", 1 + (line / 18) % 28, 1400 + line / 18; next }
    {
      gsub(/"/, "")
      for (x = 1; x <= 16; ++x) if (substr($0, x, 1) == "1") printf "%d,%d\r\n", x, row - 1
    }'
} >"$records_file"
