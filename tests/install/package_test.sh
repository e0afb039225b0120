#!/usr/bin/env bash
# Builds the Debian package (scripts/package-deb.sh, its Release tree kept in BUILD_DIR/package)
# and checks its metadata, its contents, its stripped binary free of build paths, and lintian.
#   package_test.sh SOURCE_DIR BUILD_DIR VERSION
set -euo pipefail
source=$1 build=$2 version=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "package: $*" >&2; exit 1; }

deb=$(RAVELUNE_BUILD_DIR="$build" "$source/scripts/package-deb.sh")
[ "$(basename "$deb")" = "ravelune_${version}_$(dpkg --print-architecture).deb" ] || fail "named $deb"

info=$(dpkg-deb -I "$deb")
field() { sed -n "s/^ $1: //p" <<<"$info"; }
[ "$(field Package)" = ravelune ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), CMake says $version"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
depends=$(field Depends | tr ',' '\n' | awk '{print $1}')
for needed in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 fonts-nanum; do
  grep -qxF "$needed" <<<"$depends" || fail "Depends lacks $needed: $(field Depends)"
done

contents=$(dpkg-deb -c "$deb")
for path in usr/games/ravelune usr/share/ravelune/scenes/Main.json usr/share/ravelune/atlas.png \
  usr/share/ravelune/JsonFiles/Chapter/chapter10.json usr/share/applications/org.ravelune.Ravelune.desktop \
  usr/share/metainfo/org.ravelune.Ravelune.metainfo.xml usr/share/icons/hicolor/scalable/apps/org.ravelune.Ravelune.svg \
  usr/share/man/man6/ravelune.6.gz usr/share/doc/ravelune/copyright usr/share/doc/ravelune/changelog.gz \
  $(for s in 16 22 24 32 48 64 128 256 512; do echo "usr/share/icons/hicolor/${s}x$s/apps/org.ravelune.Ravelune.png"; done); do
  grep -qF " ./$path" <<<"$contents" || fail "lacks /$path"
done
awk '{print $6}' <<<"$contents" | grep -vE '^\./(usr/.*)?$' && fail "files outside /usr"
awk '{print $2}' <<<"$contents" | grep -vx root/root && fail "files not owned by root"

dpkg-deb -x "$deb" "$scratch/root"
# The AppStream data, its menu entry and icon as they lie in the installed tree.
appstreamcli validate-tree --no-net --explain "$scratch/root" >&2 || fail "appstreamcli validate-tree"
readelf -S "$scratch/root/usr/games/ravelune" | grep -q '\.symtab' && fail "the binary is not stripped"
grep -rlF -e "$source" -e "$build" "$scratch/root" && fail "build paths inside the files above"
game=$scratch/root/usr/games/ravelune
[ "$("$game" --version)" = "ravelune $version" ] || fail "--version"
# Unpacked anywhere, the packaged game reads the content beside it, and says so when it is gone.
player() { env -u XDG_DATA_HOME HOME="$scratch/home" "$game" "$@" 2>"$scratch/log.txt"; }
player --check-content || fail "the packaged content is incomplete: $(cat "$scratch/log.txt")"
echo quit >"$scratch/quit.txt"
player --headless --script "$scratch/quit.txt" || fail "the unpacked game did not run: $(cat "$scratch/log.txt")"
rm "$scratch/root/usr/share/ravelune/scenes/Main.json"
status=0
player --headless || status=$?
if [ $status != 1 ] || ! grep -qF "content is not in $scratch/root/usr/share/ravelune;" "$scratch/log.txt"; then
  fail "without its content the game ended with $status: $(cat "$scratch/log.txt")"
fi

# Errors fail the test; warnings are printed for whoever runs it.
lintian --fail-on error "$deb" >&2
