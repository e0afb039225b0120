#!/usr/bin/env bash
# Builds the game for the browser into build-web/site (or $RAVELUNE_WEB_BUILD_DIR/site): the
# libraries from Debian's sources (cached, see build-web-deps.sh), the game from the same sources
# as the desktop's, the page from web/. Any static web host can serve the site folder as it is.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${RAVELUNE_WEB_BUILD_DIR:-$root/build-web}
jobs=${RAVELUNE_JOBS:-$(nproc 2>/dev/null || echo 2)}
# Emscripten's optimiser runs on Debian's node modules.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs:/usr/lib/nodejs
command -v emcmake >/dev/null || { echo "build-web: Emscripten is missing; run scripts/setup-web.sh" >&2; exit 1; }

prefix=$("$root/scripts/build-web-deps.sh")
started=$(date +%s)
# Libraries of other versions: a build made against them starts afresh.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q "^CMAKE_FIND_ROOT_PATH:.*=$prefix\$" "$build/CMakeCache.txt"; then
  rm -rf "$build"
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" emcmake cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH=/ \
    -Dnlohmann_json_DIR="$prefix/lib/cmake/nlohmann_json" >&2
fi
PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" cmake --build "$build" -j "$jobs" >&2

# The page beside the game; the build's name (a digest of what it serves) tells the offline copy
# and the script's address apart from those of any other build.
site=$build/site
stamp=$(cat "$site/ravelune.js" "$site/ravelune.wasm" "$site/ravelune.data" "$root/web/"* | sha256sum | cut -c1-12)
for page in index.html sw.js manifest.webmanifest; do
  sed "s/@BUILD@/$stamp/g" "$root/web/$page" >"$site/$page"
done
cp "$root/assets/ui/splash/emblem.png" "$site/emblem.png"  # the loading screen's
for size in 64 256 512; do cp "$root/packaging/icons/$size/org.ravelune.Ravelune.png" "$site/icon-$size.png"; done
echo "build-web: $site built ($stamp) in $(($(date +%s) - started)) s" >&2
