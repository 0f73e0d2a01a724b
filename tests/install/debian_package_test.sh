#!/usr/bin/env bash
# Makes the Debian package from the built game with CPack, as scripts/package does, and checks
# it: section games, the library dependencies dpkg-shlibdeps found together with the fonts,
# libcanberra's backend for the sound server and the sound theme, no Qt Multimedia, the installed
# files, and no error from lintian (its warnings are printed).
# Usage: debian_package_test.sh BUILD_DIR
set -euo pipefail
build=$1

work="$(mktemp -d "${TMPDIR:-/tmp}/pebron-package.XXXXXX")"
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || {
  cat "$work/cpack.log" >&2
  exit 1
}
deb="$(ls "$work"/*.deb)"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
field() { dpkg-deb -f "$deb" "$1"; }

[ "$(field Package)" = pebron ] || fail "the package is called $(field Package)"
[ "$(field Section)" = games ] || fail "the package is in section $(field Section), not games"
depends="$(field Depends)"
for needed in libc6 libqt6widgets6 libcanberra0 libcanberra-pulse fonts-reggae fonts-aoyagi-kouzan-t fonts-ipafont-gothic \
  fonts-dejavu-extra sound-theme-freedesktop; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done
if grep -q "multimedia" <<<"$depends"; then fail "the package depends on Qt Multimedia: $depends"; fi
files="$(dpkg-deb -c "$deb")"
for path in ./usr/games/pebron ./usr/share/pebron/MENDATA.txt ./usr/share/doc/pebron/copyright \
  ./usr/share/doc/pebron/changelog.Debian.gz; do
  grep -q " $path\$" <<<"$files" || fail "the package lacks $path"
done
if grep -v ' root/root ' <<<"$files" | grep -q .; then
  fail "files not owned by root: $(grep -v ' root/root ' <<<"$files")"
fi

# Lintian refuses nothing here: errors fail the test, warnings are shown.
if ! lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1; then
  fail "lintian finds errors"
fi
sed 's/^/lintian: /' "$work/lintian.log"

if [ "$failures" -ne 0 ]; then
  echo "$failures failures" >&2
  exit 1
fi
echo "$(basename "$deb"): section games, depends on $depends"
