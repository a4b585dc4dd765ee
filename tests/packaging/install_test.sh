#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a distribution package would carry: the
# binary, its video module, its assets, the desktop entry, the icons, the AppStream metainfo and the manual page; that the
# binary holds no path of this machine's build, runs from the prefix after a move, and prints the
# manual page that was installed.
#   install_test.sh BUILD_DIR SOURCE_DIR APP_ID VERSION
set -euo pipefail
build=$1 source=$2 id=$3 version=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$scratch/usr" --strip >/dev/null
p=$scratch/usr
for f in bin/wreckcrew share/wreckcrew/Configs/tblevel.json share/wreckcrew/Icon/icon_64.png \
         "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" share/man/man6/wreckcrew.6 \
         "share/icons/hicolor/scalable/apps/$id.svg"; do
  [ -s "$p/$f" ] || fail "missing $f"
done
for size in 32 48 64 128 256 512; do
  [ -s "$p/share/icons/hicolor/${size}x$size/apps/$id.png" ] || fail "missing the ${size}px icon"
done

if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$p/share/metainfo/$id.metainfo.xml" >"$scratch/as.log" 2>&1 ||
    { cat "$scratch/as.log" >&2; fail "the metainfo is not valid"; }
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$p/share/applications/$id.desktop" || fail "the desktop entry is not valid"
fi

# FFmpeg is not linked by the game: a build with video installs the module that the game loads when a
# video first plays, at the place the game looks for it.
if readelf -d "$p/bin/wreckcrew" | grep -q 'NEEDED.*libav'; then fail "the game links FFmpeg at start-up"; fi
if [ -e "$build/libwreckcrew-video.so" ]; then
  module=$(cd "$p" && find . -name libwreckcrew-video.so -path '*/wreckcrew/*' | head -n 1)
  [ -n "$module" ] || fail "missing the video module"
  readelf -d "$p/$module" | grep -q 'NEEDED.*libavformat' || fail "the video module does not link FFmpeg"
fi

# Neither the source tree nor the build folder is named inside the binary.
for dir in "$(cd "$source" && pwd -P)" "$(cd "$build" && pwd -P)" "$source" "$build"; do
  if strings "$p/bin/wreckcrew" | grep -qF "$dir"; then fail "the binary holds the path $dir"; fi
done

# Relocatable: moved elsewhere, the game still finds its assets.
mv "$scratch/usr" "$scratch/moved"
p=$scratch/moved
"$p/bin/wreckcrew" --version | grep -qx "wreckcrew $version" || fail "--version does not print $version"
"$p/bin/wreckcrew" --man-page | cmp -s - "$p/share/man/man6/wreckcrew.6" || fail "the installed manual page is stale"
"$p/bin/wreckcrew" --headless --frames 3 --data-dir "$scratch/data" --log-level none ||
  fail "the moved install does not run"
echo "install test: $p holds the game, its desktop files and its manual page"
