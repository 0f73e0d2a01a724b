#!/usr/bin/env bash
# Starts the installed game as a player would: installed into a staging folder, run by an
# unprivileged user ("nobody" when the test runs as root, else the user running it) with an
# empty home, in a real window under Xvfb. Without a data folder it must say so and end; with
# one, the window must show the bundled set's first puzzle;
# clicking a clearing path of it (found by the solver) must write the records into the player's
# data folder; a second copy on the same folder must bring the first forward and end, writing
# nothing, while a copy that crashed must not keep the next one out; pebron-check must then check the player's
# set; and nothing under the install prefix may change.
# Usage: installed_game_test.sh BUILD_DIR FIRST_PUZZLE_PROGRAM SCREENSHOT_DIR
set -euo pipefail
build=$1
first_puzzle=$2
shots=$3

work="$(mktemp -d "${TMPDIR:-/tmp}/pebron-installed.XXXXXX")"
chmod 755 "$work"
game=""
xvfb=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

stage="$work/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
programs="$stage/usr/games"
installed_set="$stage/usr/share/pebron/MENDATA.txt"

home="$work/home"
mkdir "$home"
if [ "$(id -u)" -eq 0 ]; then
  player=nobody
  chown "$player:$(id -gn "$player")" "$home"
  as_player() { setpriv --reuid="$player" --regid="$(id -g "$player")" --clear-groups -- "$@"; }
else
  player="$(id -un)"
  as_player() { "$@"; }
fi
# No session bus: an address that leads nowhere, so that libdbus does not try to start one
# through the X server (dbus-launch is not there, and that failed start leaks a buffer that a
# sanitizer build reports at exit).
player_env=(env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus)
data="$home/.local/share/pebron"

# Every file and folder of the install, with its mode, size, time and contents.
snapshot() {
  (cd "$stage" && find . -printf '%p %y %m %s %T@\n' | sort && find . -type f -exec sha256sum {} + | sort)
}
before="$(snapshot)"

fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" >&2
  exit 1
}

# The width of a window on the display, in pixels: the game's window is 1016 wide, a message box less.
width_of() {
  xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p'
}

# Answers the message box with Enter and checks that the program showing it then ends with status 1.
close_box_and_expect_end() {
  local box="$1" pid="$2" what="$3" status=0
  xdotool windowfocus --sync "$box" key Return
  timeout 30 tail --pid="$pid" -f /dev/null || fail "$what did not end when its box was closed"
  wait "$pid" || status=$?
  [ "$status" -eq 1 ] || fail "$what ended with status $status, not 1"
}

# A display of its own: Xvfb picks a free number and writes it to the pipe.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")"

mkdir -p "$shots"

# A player whose data folder cannot be made is told so in a message box, and the game ends
# once it is closed, without its window.
as_player env -i PATH=/usr/bin:/bin HOME=/nonexistent LANG=C.UTF-8 DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb \
  DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus \
  "$programs/pebron" >"$work/game.log" 2>&1 &
game=$!
box="$(timeout 30 xdotool search --sync --onlyvisible --name '^ペブロン$' | head -n 1)" || fail "no message box showed"
sleep 0.5
import -window root "$shots/installed_game_no_data_folder.png"
[ "$(width_of "$box")" -lt 1016 ] || fail "a window as wide as the game's showed instead of the message box"
close_box_and_expect_end "$box" "$game" "the game"
game=""

as_player "${player_env[@]}" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb "$programs/pebron" >"$work/game.log" 2>&1 &
game=$!
timeout 30 xdotool search --sync --onlyvisible --name '^ペブロン$' >/dev/null || fail "the game's window did not show"
# The desktop finds the game's entry, and so its icon, by the window's class.
class="$(sed -n 's/^StartupWMClass=//p' "$stage/usr/share/applications/"*.desktop)"
xdotool search --onlyvisible --classname "^$class\$" >/dev/null || fail "no window of class $class"
# The board shows the first puzzle of the bundled set: a black stone exactly where it has one.
# Green tells them apart: none in a stone, much in the board's yellow and the window's green.
# A slow machine may take a moment to paint, so the screen is looked at again for a while.
format=""
while read -r x y _; do format+="%[fx:int(255*p{$x,$y}.g)] "; done < <("$first_puzzle" stones "$installed_set")
board_shows_first_puzzle() {
  import -window root "$shots/installed_game_start.png"
  read -r -a greens < <(convert "$shots/installed_game_start.png" -format "$format\n" info:)
  point=0
  mismatch=""
  while read -r x y stone; do
    shown=0
    [ "${greens[$point]:-255}" -lt 64 ] && shown=1
    [ "$shown" -eq "$stone" ] || mismatch="point $((point % 16 + 1)),$((point / 16 + 1)) at ($x, $y): stone $stone expected, the screen shows $shown"
    point=$((point + 1))
  done < <("$first_puzzle" stones "$installed_set")
  [ "$point" -eq 256 ] && [ -z "$mismatch" ]
}
for _ in $(seq 15); do
  board_shows_first_puzzle && break
  sleep 0.5
done
board_shows_first_puzzle || fail "the board does not show the first puzzle: $mismatch"
[ -f "$data/MENDATA.txt" ] || fail "the first start did not put the set in $data"
cmp -s "$data/MENDATA.txt" "$installed_set" || fail "the player's set is not the installed one"
[ ! -e "$data/MYDATA.txt" ] || fail "records were written before any clear"

# Clear it along the solver's path.
while read -r x y; do
  xdotool mousemove --sync "$x" "$y" click 1
done < <("$first_puzzle" path "$installed_set")
for _ in $(seq 300); do
  [ -s "$data/MYDATA.txt" ] && break
  sleep 0.1
done
[ -s "$data/MYDATA.txt" ] || fail "clearing the first puzzle wrote no records in $data"
sleep 0.5
import -window root "$shots/installed_game_cleared.png"
records="$(tr -d '\r' <"$data/MYDATA.txt")"
[ "$(sed -n 1p <<<"$records")" = 1 ] || fail "the records do not count one cleared puzzle: $(head -n 2 <<<"$records")"
sed -n 2p <<<"$records" | grep -q '^1,"' || fail "puzzle 1 is not recorded as cleared: $(sed -n 2p <<<"$records")"
[ "$(stat -c %U "$data/MYDATA.txt")" = "$player" ] || fail "the records belong to $(stat -c %U "$data/MYDATA.txt"), not $player"
[ "$(stat -c %a "$data")" = 700 ] || fail "the data folder is open to others: $(stat -c %a "$data")"

# A second copy on the same data folder brings the first one's window forward and ends at once
# with success, showing nothing and writing nothing: it would write its records over the first
# one's.
records_before="$(cat "$data/MYDATA.txt")"
windows_before="$(xdotool search --onlyvisible --name '^ペブロン$' | sort)"
as_player "${player_env[@]}" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb "$programs/pebron" >"$work/second.log" 2>&1 &
second=$!
for _ in $(seq 100); do
  kill -0 "$second" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$second" 2>/dev/null; then
  import -window root "$shots/installed_game_second_copy.png"
  kill "$second"
  fail "a second copy did not end: $(cat "$work/second.log")"
fi
second_status=0
wait "$second" || second_status=$?
[ "$second_status" -eq 0 ] || fail "a second copy ended with $second_status: $(cat "$work/second.log")"
import -window root "$shots/installed_game_second_copy.png"
[ "$(xdotool search --onlyvisible --name '^ペブロン$' | sort)" = "$windows_before" ] ||
  fail "a second copy left a window behind"
[ "$(cat "$data/MYDATA.txt")" = "$records_before" ] || fail "the second copy changed the records"
kill -0 "$game" 2>/dev/null || fail "the first copy ended too"

# A copy that crashed leaves nothing behind that keeps the next start out.
kill -KILL "$game"
wait "$game" 2>/dev/null || true
as_player "${player_env[@]}" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb "$programs/pebron" >"$work/game.log" 2>&1 &
game=$!
for _ in $(seq 300); do
  shown="$(xdotool search --onlyvisible --name '^ペブロン$' | head -n 1)"
  [ -n "$shown" ] && break
  sleep 0.1
done
[ -n "$shown" ] || fail "the game did not start again after a crash"
[ "$(width_of "$shown")" -ge 1016 ] || fail "after a crash the game showed a box instead of its window"
kill "$game"
wait "$game" 2>/dev/null || true
game=""

# Without arguments pebron-check checks the set the game plays: the player's own.
as_player "${player_env[@]}" "$programs/pebron-check" >"$work/check.log" 2>&1 || fail "pebron-check failed: $(cat "$work/check.log")"
head -n 1 "$work/check.log" | grep -q "^$data/MENDATA.txt: " ||
  fail "pebron-check did not check the player's set: $(head -n 1 "$work/check.log")"

[ "$(snapshot)" = "$before" ] || {
  diff <(echo "$before") <(snapshot) >&2 || true
  fail "files under the install prefix changed"
}
echo "the installed game showed puzzle 1 to $player, kept the records in $data, and left the install as it was"
