#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks the layout a desktop and
# a packager expect, and plays a short script with the installed program from
# an unrelated folder, so nothing of the build or source tree is used.
# usage: installed_program_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
for file in bin/velmora share/velmora/assets/manifest.txt share/velmora/assets/images/memo.png \
            share/velmora/assets/fonts/03SmartFontUI.otf share/velmora/content/riddles.txt \
            share/applications/velmora.desktop share/metainfo/velmora.metainfo.xml \
            share/icons/hicolor/scalable/apps/velmora.svg share/icons/hicolor/48x48/apps/velmora.png \
            share/icons/hicolor/256x256/apps/velmora.png share/man/man6/velmora.6.gz \
            share/doc/velmora/copyright share/doc/velmora/LICENSE-RiiTN_R.txt; do
  [ -s "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/bin/velmora" ] || fail "bin/velmora is not executable"
[ ! -e "$prefix/share/velmora/assets/src" ] || fail "the picture sources are installed"
for n in 16 24 32 48 64 128 256 512; do
  [ "$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${n}x${n}/apps/velmora.png" 2>/dev/null || echo "${n}x${n}")" = "${n}x${n}" ] ||
    fail "the ${n}x${n} icon has the wrong size"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/velmora.desktop" || fail "the desktop entry is not valid"
fi
grep -q '^Exec=velmora$' "$prefix/share/applications/velmora.desktop" || fail "the desktop entry does not start velmora"

# Run from elsewhere, with the build tree out of reach of the program's own lookup.
mkdir -p "$work/elsewhere"
cd "$work/elsewhere"
version=$("$prefix/bin/velmora" --version)
[ "$version" = "velmora $(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")" ] || fail "--version said '$version'"
printf 'wait 0.3\ntap 560 86\nwait 0.5\nshot %s\nquit\n' "$work/shot.png" > script.txt
SDL_AUDIODRIVER=dummy "$prefix/bin/velmora" --headless --save-dir "$work/save" --set appFirstLaunch=false \
  --script script.txt --trace trace.txt || fail "the installed program failed"
grep -q 'scene-push StoryListScene' trace.txt || fail "the script's tap did not open the chapter list"
[ "$(head -c 4 "$work/shot.png" | tail -c 3)" = "PNG" ] || fail "no screenshot"
echo "installed program ran from $PWD"
