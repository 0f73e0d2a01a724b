#!/usr/bin/env bash
# The puzzle tools on files that hold anything: a binary file, a file and a file name with
# escape sequences, a figure named with control bytes. Everything they print must be printable
# UTF-8 text, and the bytes they echo must show up escaped.
# Usage: printable_output_test.sh PEBRON_CHECK PEBRON_GENERATE
set -euo pipefail
check=$1
generate=$2

work="$(mktemp -d "${TMPDIR:-/tmp}/pebron-printable.XXXXXX")"
trap 'rm -rf "$work"' EXIT
cd "$work"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Runs a tool into out.txt (standard output and standard error together) and checks that the
# output is printable and shows `escaped`, the escape the tool must print for what it echoes.
expect_printable() {
  local escaped=$1
  shift
  "$@" >out.txt 2>&1 || true
  if LC_ALL=C grep -q -P '[\x00-\x09\x0b-\x1f\x7f]|\xc2[\x80-\x9f]' out.txt; then
    fail "$* prints control bytes: $(od -c out.txt | head -n 20)"
  fi
  iconv -f UTF-8 -t UTF-8 out.txt >/dev/null 2>&1 || fail "$* prints bytes that are not UTF-8: $(od -c out.txt | head -n 20)"
  grep -qF -- "$escaped" out.txt || fail "$* does not show $escaped: $(cat -v out.txt)"
}

# A binary file: the tool's own program, NUL bytes, ESC and all.
head -c 4096 "$check" >binary.bin
expect_printable '\x7fELF\x02' "$check" binary.bin
expect_printable '\x7fELF\x02' "$generate" --figures binary.bin

# A set whose first level is an escape sequence that would set the terminal's title, and a
# row with a C1 control and a byte that is not UTF-8 inside its quotes.
printf '2\r\n\033]0;owned\a\r\n' >title.txt
expect_printable '\x1b]0;owned\x07' "$check" title.txt
{
  printf '1\r\n1\r\n2\r\n"\302\2330000\377000000000"\r\n'
} >row.txt
expect_printable '\u009b0000\xff' "$check" row.txt

# A file name with an escape sequence, missing and present.
expect_printable 'gone\x1b[31m.txt: no such file' "$check" $'gone\e[31m.txt'
cp title.txt $'named\e[2J.txt'
expect_printable 'named\x1b[2J.txt:2: damaged' "$check" $'named\e[2J.txt'

# A code with an escape sequence that would set the terminal's title.
expect_printable 'code 1 "2322\x1b]0;x\x07ZWZN": character 5, "0x1B"' "$check" --code $'2322\e]0;x\aZWZN'

# A figure named with control bytes, in the generator's log; and a drawing line with them.
printf '= 1 \033[2Jwiper\nooo\n..o\n' >named.txt
expect_printable '"\x1b[2Jwiper" (level 1)' "$generate" --figures named.txt --per-level 1
printf '= 1 corner\noo\no\033[5m\n' >drawn.txt
expect_printable 'drawn.txt:3: a drawing line holds only' "$generate" --figures drawn.txt

if [ "$failures" -ne 0 ]; then
  echo "$failures failures" >&2
  exit 1
fi
echo "everything the tools printed was printable, with the file's bytes escaped"
