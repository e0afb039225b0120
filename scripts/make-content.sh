#!/usr/bin/env bash
# Regenerates the shipped content: assets/atlas.png and assets/JsonFiles/Chapter/*.json from
# content/ (picture lists, hand-drawn pictures and the Twemoji drawings npm installs), then checks
# every puzzle. Also writes build/contact-sheet.png, one picture of every stage to look over.
# Arguments go to ravelune-pictures (e.g. --jobs 4).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${RAVELUNE_BUILD_DIR:-$root/build}
"$root/scripts/setup.sh"
(cd "$root/content" && npm ci --no-audit --no-fund >&2)
"$root/scripts/build.sh"
cmake --build "$build" --target ravelune-pictures ravelune-check-puzzles >&2
"$build/ravelune-pictures" --contact-sheet "$build/contact-sheet.png" "$@"
"$build/ravelune-check-puzzles" "$root/assets"
