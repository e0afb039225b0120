#!/usr/bin/env bash
# Configures and builds into build/ (or $RAVELUNE_BUILD_DIR) with $RAVELUNE_JOBS jobs (default:
# every core). Extra arguments go to CMake.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${RAVELUNE_BUILD_DIR:-$root/build}
jobs=${RAVELUNE_JOBS:-$(nproc 2>/dev/null || echo 2)}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >&2
elif [ $# -gt 0 ]; then
  cmake "$build" "$@" >&2
fi
cmake --build "$build" -j "$jobs" >&2
