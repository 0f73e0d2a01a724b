#!/usr/bin/env bash
# Installs the built game into a staging folder, as a package build does, and checks what lands
# there: exactly the expected files with their modes, icons of the size their folder names, the
# desktop entry and the AppStream metadata accepted by the desktop's own validators, one version
# throughout, and a game that plays its sounds through libcanberra without Qt Multimedia.
# Usage: install_layout_test.sh BUILD_DIR SOURCE_DIR APP_ID VERSION
set -euo pipefail
build=$1
source=$2
app_id=$3
version=$4

stage="$(mktemp -d "${TMPDIR:-/tmp}/pebron-install.XXXXXX")"
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
cd "$stage"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Every file, with its mode: nothing missing, nothing extra.
expected="$(sort <<EOF
755 usr/games/pebron
755 usr/games/pebron-check
755 usr/games/pebron-generate
644 usr/share/pebron/MENDATA.txt
644 usr/share/pebron/PEBRON.wav
644 usr/share/pebron/CLEAR.wav
644 usr/share/applications/$app_id.desktop
644 usr/share/metainfo/$app_id.metainfo.xml
644 usr/share/icons/hicolor/16x16/apps/$app_id.png
644 usr/share/icons/hicolor/32x32/apps/$app_id.png
644 usr/share/icons/hicolor/48x48/apps/$app_id.png
644 usr/share/icons/hicolor/64x64/apps/$app_id.png
644 usr/share/icons/hicolor/128x128/apps/$app_id.png
644 usr/share/icons/hicolor/256x256/apps/$app_id.png
644 usr/share/doc/pebron/copyright
644 usr/share/doc/pebron/changelog.Debian.gz
644 usr/share/doc/pebron/examples/figures.txt
644 usr/share/man/man6/pebron.6.gz
644 usr/share/man/man6/pebron-check.6.gz
644 usr/share/man/man6/pebron-generate.6.gz
644 usr/share/man/man5/pebron-code.5.gz
EOF
)"
actual="$(find . -not -type d -printf '%m %P\n' | sort)"
if [ "$actual" != "$expected" ]; then
  fail "the installed files differ from the expected ones:"
  diff <(echo "$expected") <(echo "$actual") >&2 || true
fi

for size in 16 32 48 64 128 256; do
  icon="usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [ -f "$icon" ] || continue
  file -b "$icon" | grep -q "^PNG image data, $size x $size," || fail "$icon is not a $size × $size PNG: $(file -b "$icon")"
done

desktop="usr/share/applications/$app_id.desktop"
metainfo="usr/share/metainfo/$app_id.metainfo.xml"
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses $desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refuses $metainfo"

grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry does not name the icon $app_id"
grep -qx "Exec=pebron" "$desktop" || fail "the desktop entry does not start pebron"
grep -qx "Categories=Game;LogicGame;" "$desktop" || fail "the desktop entry is not in Game;LogicGame;"
grep -qx "Name\[ja\]=ペブロン" "$desktop" || fail "the desktop entry has no Japanese name"
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metadata's id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metadata does not launch $app_id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata's release is not $version"
zcat usr/share/doc/pebron/changelog.Debian.gz | head -n 1 | grep -q "^pebron ($version-[0-9]*)" ||
  fail "the changelog's last entry is not $version"
grep -q "^License: Expat" usr/share/doc/pebron/copyright || fail "the copyright file names no MIT licence"
grep -q "^ Permission is hereby granted" usr/share/doc/pebron/copyright ||
  fail "the copyright file does not hold the licence text"
cmp -s usr/share/pebron/MENDATA.txt "$source/assets/MENDATA.txt" || fail "the installed set is not the bundled one"

libraries="$(ldd usr/games/pebron)"
grep -q "libcanberra\.so" <<<"$libraries" || fail "the game is not linked with libcanberra"
if grep -q "Multimedia" <<<"$libraries"; then
  fail "the game loads Qt Multimedia: $(grep Multimedia <<<"$libraries")"
fi

# The installed sample figures make a set of one puzzle per level with the installed generator,
# and the installed checker finds it sound.
example="$stage/usr/share/doc/pebron/examples/figures.txt"
if usr/games/pebron-generate --figures "$example" --per-level 1 --output "$stage/sample.txt" 2>"$stage/generate.log"; then
  usr/games/pebron-check "$stage/sample.txt" >"$stage/check.log" 2>&1 ||
    fail "pebron-check finds the sample set unsound: $(cat "$stage/check.log")"
  grep -q "^$stage/sample.txt: 5 puzzles" "$stage/check.log" || fail "the sample set does not hold five puzzles: $(cat "$stage/check.log")"
  rm -f "$stage/sample.txt" "$stage/generate.log" "$stage/check.log"
else
  fail "pebron-generate cannot make a set of the sample figures: $(cat "$stage/generate.log")"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failures" >&2
  exit 1
fi
echo "the install holds the expected $(echo "$expected" | wc -l) files, and the validators accept it"
