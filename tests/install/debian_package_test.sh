#!/usr/bin/env bash
# Builds the Debian package with CPack, checks its control data and contents
# with dpkg-deb, unpacks it and plays a short script with the unpacked program.
# usage: debian_package_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null) || fail "cpack failed"
deb=$(ls "$work"/out/velmora_*.deb)
info=$(dpkg-deb -f "$deb" Package Version Architecture Section Depends)
echo "$info"
grep -q '^Package: velmora$' <<<"$info" || fail "package name"
grep -q '^Section: games$' <<<"$info" || fail "section"
dpkg-deb -f "$deb" Description | grep -q ";" && fail "the description has stray list separators"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libstdc++6 libc6; do
  sed 's/ *([^)]*)//g; s/, /\n/g' <<<"$depends" | grep -qxF "$lib" || fail "Depends lacks $lib: $depends"
done
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/velmora ./usr/share/velmora/assets/manifest.txt ./usr/share/velmora/content/riddles.txt \
            ./usr/share/applications/velmora.desktop ./usr/share/icons/hicolor/256x256/apps/velmora.png \
            ./usr/share/doc/velmora/copyright ./usr/share/man/man6/velmora.6.gz; do
  grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
done
grep -q ' ./usr/share/velmora/assets/src' <<<"$contents" && fail "the package holds the picture sources"

dpkg-deb -x "$deb" "$work/root"
mkdir -p "$work/elsewhere" && cd "$work/elsewhere"
printf 'wait 0.3\nshot %s\nquit\n' "$work/shot.png" > script.txt
SDL_AUDIODRIVER=dummy "$work/root/usr/bin/velmora" --headless --save-dir "$work/save" --script script.txt ||
  fail "the unpacked program failed"
[ -s "$work/shot.png" ] || fail "no screenshot"
echo "package $(basename "$deb") is sound"
