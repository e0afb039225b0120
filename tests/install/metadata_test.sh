#!/usr/bin/env bash
# The menu entry and the AppStream data pass their validators, and the manual page names every
# flag the game's --help lists.
#   metadata_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source=$1 build=$2
desktop-file-validate "$source/packaging/org.ravelune.Ravelune.desktop"
appstreamcli validate --no-net --explain "$build/packaging/org.ravelune.Ravelune.metainfo.xml" >/dev/null
# Every screenshot the metainfo names is one of ours, at the size it states.
for shot in $(grep -o 'screenshots/[^<]*\.png' "$build/packaging/org.ravelune.Ravelune.metainfo.xml"); do
  file="$source/packaging/$shot"
  [ -f "$file" ] || { echo "the metainfo names $shot, which packaging/ lacks" >&2; exit 1; }
  size=$(od -An -tu1 -j16 -N8 "$file" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$size" = 480x780 ] || { echo "$shot is $size, the metainfo says 480x780" >&2; exit 1; }
done
man=$(sed 's/\\-/-/g' "$build/packaging/ravelune.6")
missing=0
for flag in $("$build/ravelune" --help | grep -oE '(^| )--?[a-z][a-z-]*' | sort -u); do
  grep -qF -- "$flag" <<<"$man" || { echo "the manual page does not name $flag" >&2; missing=1; }
done
exit $missing
