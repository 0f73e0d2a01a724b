#!/usr/bin/env bash
# Runs a window test on a display of its own: Xvfb with one screen of the size given, no window
# manager, the test on Qt's X11 platform.
# Usage: on_xvfb.sh WIDTHxHEIGHT PROGRAM [ARGUMENTS...]
set -euo pipefail
size=$1
shift
work="$(mktemp -d "${TMPDIR:-/tmp}/pebron-xvfb.XXXXXX")"
xvfb=""
cleanup() {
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
# No session bus on this display: an address that leads nowhere, so that libdbus does not try to
# start one through the X server (dbus-launch is not there, and that failed start leaks a buffer
# that a sanitizer build reports at exit).
DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus DISPLAY=":$(head -n 1 "$work/display")" QT_QPA_PLATFORM=xcb "$@"
