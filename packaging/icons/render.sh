#!/usr/bin/env bash
# Redraws the icon's PNG sizes from packaging/icons/org.ravelune.Ravelune.svg into
# packaging/icons/SIZE/. Needs librsvg and cairo (scripts/setup.sh installs them). Run by hand
# after editing the drawing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tool=$(mktemp -d)/render_svg
trap 'rm -rf "$(dirname "$tool")"' EXIT
g++ -std=c++20 -O1 -o "$tool" "$here/../../tools/ui_art/render_svg.cpp" $(pkg-config --cflags --libs librsvg-2.0 cairo)
for size in 16 22 24 32 48 64 128 256 512; do
  mkdir -p "$here/$size"
  "$tool" "$here/org.ravelune.Ravelune.svg" "$here/$size/org.ravelune.Ravelune.png" "$size"
done
