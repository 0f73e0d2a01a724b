#!/usr/bin/env bash
# Runs a window test under a real window manager: on a display of its own (on_xvfb.sh), openbox
# framing, placing and focusing windows as on a desktop, and the test started once openbox has
# taken the screen.
# Usage: on_openbox.sh WIDTHxHEIGHT PROGRAM [ARGUMENTS...]
set -euo pipefail
if [ "${1:-}" != --on-the-display ]; then
  size=$1
  shift
  exec bash "$(dirname "${BASH_SOURCE[0]}")/on_xvfb.sh" "$size" bash "${BASH_SOURCE[0]}" --on-the-display "$@"
fi
shift

work="$(mktemp -d "${TMPDIR:-/tmp}/pebron-openbox.XXXXXX")"
manager=""
cleanup() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# Openbox's own settings and session files in a folder of the test's own.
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
"$@"
