#!/usr/bin/env bash
# run_fuzzer.sh FUZZER SEEDS SECONDS: runs a fuzzer for a bounded time on a scratch copy of its
# seeds. A crash, a leak, a sanitizer report or a hang (over 10 s on one input) fails the run;
# the input that caused it is kept in the scratch folder and named in the output.
set -euo pipefail
fuzzer=$1 seeds=$2 seconds=$3
scratch=$(mktemp -d "${TMPDIR:-/tmp}/pebron-fuzz-XXXXXX")
cp -r "$seeds"/. "$scratch/corpus"
cd "$scratch"
if "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 corpus; then
  rm -rf "$scratch"
else
  echo "fuzzer failed; inputs kept in $scratch" >&2
  exit 1
fi
