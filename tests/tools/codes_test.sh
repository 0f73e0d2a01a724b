#!/usr/bin/env bash
# The puzzle tools speak codes: every puzzle of the bundled set, given to pebron-check by the code
# that pebron-check --codes prints for it, checks as it does from the file, line for line; a
# mistyped code is refused and named; a puzzle without a code says why; and the example of
# pebron-code(5) is the puzzle the page says it is.
# Usage: codes_test.sh PEBRON_CHECK BUNDLED_SET CODE_PAGE
set -euo pipefail
check=$1
bundled=$2
page=$3

work="$(mktemp -d "${TMPDIR:-/tmp}/pebron-codes.XXXXXX")"
trap 'rm -rf "$work"' EXIT
cd "$work"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The table's puzzle lines without the milliseconds (columns 48 to 57).
table() { grep -E '^ {0,3}[0-9]+ +[0-9] ' "$1" | cut -c1-47,58-; }

"$check" --codes "$bundled" >with_codes.txt || fail "pebron-check --codes fails: $(cat with_codes.txt)"
# The code stands on the line under its puzzle's, indented.
mapfile -t codes < <(grep -A1 -E '^ {0,3}[0-9]+ +[0-9] ' with_codes.txt | grep -E '^ {8}[2-9A-Z]+$' | tr -d ' ')
[ "${#codes[@]}" -eq 50 ] || fail "pebron-check --codes gives ${#codes[@]} codes for 50 puzzles: $(head -n 8 with_codes.txt)"
"$check" "$bundled" >from_file.txt || fail "pebron-check fails on the bundled set"
"$check" --code "${codes[@]}" >from_codes.txt || fail "pebron-check --code fails: $(cat from_codes.txt)"
head -n 1 from_codes.txt | grep -qx 'the codes given: 50 puzzles' || fail "the first line does not count the codes: $(head -n 1 from_codes.txt)"
if [ "$(table from_file.txt)" != "$(table from_codes.txt)" ]; then
  fail "the codes check otherwise than the file:"
  diff <(table from_file.txt) <(table from_codes.txt) >&2 || true
fi
# Lower case reads the same.
"$check" --code "$(tr 'A-Z' 'a-z' <<<"${codes[9]}")" >lower.txt || fail "a code in lower case is refused: $(cat lower.txt)"

# The third code with its fifth character changed: refused, the set left unchecked.
mistyped="${codes[2]:0:4}$( [ "${codes[2]:4:1}" = 2 ] && echo 3 || echo 2 )${codes[2]:5}"
status=0
"$check" --code "${codes[0]}" "${codes[1]}" "$mistyped" >mistyped.txt 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "a mistyped code exits with $status: $(cat mistyped.txt)"
grep -qx "pebron-check: code 3 \"$mistyped\": mistyped: its check does not hold" mistyped.txt ||
  fail "the mistyped code is not named: $(cat mistyped.txt)"
grep -q 'No\.' mistyped.txt && fail "a set with a mistyped code is checked all the same"

# A puzzle of no stones has no code, and says so.
{
  printf '1\r\n1\r\n0\r\n'
  for _ in $(seq 16); do printf '"0000000000000000"\r\n'; done
} >empty.txt
"$check" --codes empty.txt >empty_out.txt 2>&1 || true
grep -qx '        no code: no stones' empty_out.txt || fail "a puzzle of no stones does not say why it has no code: $(cat empty_out.txt)"

# A file and codes together, or --code alone, are refused.
"$check" "$bundled" --code "${codes[0]}" >both.txt 2>&1 && fail "codes and a file are both taken"
grep -q 'give .* or codes, not both' both.txt || fail "codes and a file: $(cat both.txt)"
"$check" --code >none.txt 2>&1 && fail "--code alone is taken"
grep -q -- '--code needs a code' none.txt || fail "--code alone: $(cat none.txt)"

# The example of the code's manual page: the hook of nine stones at level 3.
example="$(sed -n '/^\.SH EXAMPLE/,/^\.SH/p' "$page" | grep -E '^\.B [2-9A-Z]+$' | head -n 1 | cut -c4-)"
[ -n "$example" ] || fail "the page shows no code"
"$check" --code "$example" --show >example.txt || fail "the page's code is refused: $(cat example.txt)"
expected_hook="$(printf '%s\n' ................ ................ ................ ................ \
  ................ ................ ................ ..oooooo........ .......o........ \
  .......o........ .......o........ ................ ................ ................ \
  ................ ................)"
[ "$(grep -E '^ {8}[.o]{16}$' example.txt | tr -d ' ')" = "$expected_hook" ] ||
  fail "the page's code is not the hook it describes: $(cat example.txt)"
grep -qE '^ +1 +3 +9 ' example.txt || fail "the page's code is not of level 3 with nine stones: $(cat example.txt)"

if [ "$failures" -ne 0 ]; then
  echo "$failures failures" >&2
  exit 1
fi
echo "pebron-check reads and prints codes, and refuses a mistyped one"
