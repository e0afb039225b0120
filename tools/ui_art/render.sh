#!/usr/bin/env bash
# Redraws the interface pictures: every content/ui/FOLDER/NAME.svg becomes assets/ui/FOLDER/NAME.png.
# Needs librsvg and cairo (scripts/setup.sh installs them). Run by hand after editing a drawing.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tool=$(mktemp -d)/render_svg
trap 'rm -rf "$(dirname "$tool")"' EXIT
g++ -std=c++20 -O1 -o "$tool" "$root/tools/ui_art/render_svg.cpp" $(pkg-config --cflags --libs librsvg-2.0 cairo)
for svg in "$root"/content/ui/*/*.svg; do
  folder=$(basename "$(dirname "$svg")")
  mkdir -p "$root/assets/ui/$folder"
  "$tool" "$svg" "$root/assets/ui/$folder/$(basename "${svg%.svg}").png"
done
