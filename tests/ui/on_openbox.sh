#!/usr/bin/env bash
# Runs a window test under a real window manager: Xvfb with one screen of the size given, openbox
# on it, framing, placing and focusing windows as on a desktop, and the test on Qt's X11
# platform once openbox has taken the screen.
# Usage: on_openbox.sh WIDTHxHEIGHT PROGRAM [ARGUMENTS...]
set -euo pipefail
size=$1
shift
work="$(mktemp -d "${TMPDIR:-/tmp}/pebron-openbox.XXXXXX")"
xvfb=""
manager=""
cleanup() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# Xvfb picks a free display number and writes it to the pipe.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
# No session bus, as in on_xvfb.sh; openbox's own settings and session files in the test's folder.
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus
HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" openbox --sm-disable \
  >"$work/openbox.log" 2>&1 &
manager=$!
# Openbox has the screen once it names itself on the root window, as window managers do.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
  { echo "openbox did not start: $(cat "$work/openbox.log")" >&2; exit 1; }
QT_QPA_PLATFORM=xcb "$@"
