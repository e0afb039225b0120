#!/usr/bin/env bash
# Builds the Debian package ravelune_VERSION_ARCH.deb and prints its path: a Release build of the
# game alone in build/package (or $RAVELUNE_PACKAGE_DIR; kept, so later runs build only what
# changed) with Debian's hardening flags, installed stripped under /usr by CPack, its library
# dependencies computed by dpkg-shlibdeps. The binary reads only its installed content.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${RAVELUNE_PACKAGE_DIR:-${RAVELUNE_BUILD_DIR:-$root/build}/package}
jobs=${RAVELUNE_JOBS:-$(nproc 2>/dev/null || echo 2)}
cd "$root"  # the flags map this folder to "." in what the compiler records
options=(-DCMAKE_BUILD_TYPE=Release -DRAVELUNE_TESTS=OFF -DRAVELUNE_BENCH=OFF -DRAVELUNE_SOURCE_CONTENT=OFF
  -DRAVELUNE_INSTALL_BINDIR=games -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON)
if [ ! -f "$build/CMakeCache.txt" ]; then
  # The compiler and linker flags are read at the first configuration only. No -g: the binary is
  # stripped, and the debug information would make the tree many times larger.
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS | sed -E 's/(^| )-g( |$)/ /')" \
    LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" cmake -S "$root" -B "$build" -G Ninja "${options[@]}" >&2
else
  cmake "$build" "${options[@]}" >&2
fi
cmake --build "$build" -j "$jobs" --target ravelune ravelune_packaging_docs >&2
rm -f "$build"/ravelune_*.deb
(cd "$build" && cpack -G DEB >&2)
ls "$build"/ravelune_*.deb
