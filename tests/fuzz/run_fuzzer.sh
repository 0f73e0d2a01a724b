#!/usr/bin/env bash
# run_fuzzer.sh FUZZER SEEDS SECONDS MAX_LEN: runs a fuzzer for a bounded time on a scratch copy
# of its seeds, on inputs of up to MAX_LEN bytes. A crash, a leak, a sanitizer report or a hang
# (over 10 s on one input) fails the run; the input that caused it is kept in the scratch folder
# and named in the output.
set -euo pipefail
fuzzer=$1 seeds=$2 seconds=$3 max_len=$4
scratch=$(mktemp -d "${TMPDIR:-/tmp}/pebron-fuzz-XXXXXX")
cp -r "$seeds"/. "$scratch/corpus"
cd "$scratch"
if "$fuzzer" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 corpus; then
  rm -rf "$scratch"
else
  echo "fuzzer failed; inputs kept in $scratch" >&2
  exit 1
fi
