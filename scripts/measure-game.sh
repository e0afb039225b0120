#!/usr/bin/env bash
# Figures of the windowed game under Xvfb, each run in a fresh data folder:
#   CPU over 10 s idle at the title (figures moving, then resting) and on a 20 x 20 board, over 10 s of
#   right-button drags along a row of that board that change its cells (480 x 780 and 1080 x 1920,
#   with the game's own --frame-stats line; each size in DRAG_RUNS fresh games, default 5, and their
#   median), the first frame after start and the anonymous resident memory at the title. Xvfb runs
#   on a display it finds free, so no click reaches another X server.
# Usage: [DRAG_RUNS=N] scripts/measure-game.sh [path/to/ravelune]   (installs xvfb and xdotool when missing)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$root/build/ravelune}
[ -x "$game" ] || { echo "measure-game: no game at $game (build it first)" >&2; exit 1; }

missing=()
for tool in Xvfb:xvfb xdotool:xdotool; do command -v "${tool%%:*}" >/dev/null || missing+=("${tool##*:}"); done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  "${sudo[@]}" apt-get update -q >&2
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" >&2
fi

work=$(mktemp -d)
game_pid=""
xvfb=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# Xvfb takes a display number no other server holds and writes it out once it listens there, so
# no click can reach another X server.
Xvfb -displayfd 3 -screen 0 1200x2000x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "measure-game: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
xdotool getmouselocation >/dev/null 2>&1 || { echo "measure-game: no X server answers on $DISPLAY" >&2; exit 1; }

# CPU time of every thread of the process, in milliseconds.
cpu_ms() {
  local pid=$1 total=0 ns
  for f in /proc/"$pid"/task/*/schedstat; do
    read -r ns _ <"$f" || continue
    total=$((total + ns))
  done
  echo $((total / 1000000))
}

# start NAME [game flags...]: a fresh data folder (progress chapter 8, so a 20 x 20 puzzle opens).
start() {
  local name=$1
  shift
  mkdir -p "$work/$name"
  cat >"$work/$name/prefs.json" <<'EOF'
{"int": {"iChapter": 8, "iAutoX": 1, "iCheckError": 1, "iBColor": 0, "iBgm": 1, "iSound": 1, "iGameNum": 0,
         "iPopIntro": 1, "iPopHowMain": 1, "iPopHow1": 1, "iPopHow2": 1, "iPopHow3": 1},
 "string": {"sClearInfo": ""}}
EOF
  "$game" --data-dir "$work/$name" --frame-stats "$@" >"$work/$name.log" 2>&1 &
  game_pid=$!
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid "$game_pid" --name Ravelune 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
}

stop() {
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
}

over_10s() {
  local before after
  before=$(cpu_ms "$game_pid")
  "$@"
  after=$(cpu_ms "$game_pid")
  echo $((after - before))
}

# Right-button drags along a row, one cell a frame, let go at each end for 22 s: a press on a
# crossed cell clears the run, on an empty one crosses it, so every sweep (after the first) turns
# the row over. The window's size in pixels is $1 x $2 (the board spans the design's x 224..714,
# y 408..898; the sweeps run over columns 1..19 of row 11).
drag_row() {
  local w=$1 h=$2
  local scale x0 x1 y
  scale=$(awk -v w="$w" -v h="$h" 'BEGIN { s = w / 768; if (h / 1248 < s) s = h / 1248; print s }')
  read -r x0 x1 y < <(awk -v s="$scale" -v w="$w" -v h="$h" 'BEGIN {
    ox = (w - 768 * s) / 2; oy = (h - 1248 * s) / 2
    printf "%d %d %d\n", ox + 260.75 * s, ox + 701.75 * s, oy + 689.75 * s }')
  local moves=() t
  for t in $(seq 1 660); do
    local phase=$((t % 36))
    [ $phase -ge 18 ] && phase=$((36 - phase))
    moves+=(mousemove --window "$window" $((x0 + (x1 - x0) * phase / 18)) "$y" sleep 0.0333)
    [ $((t % 18)) -eq 0 ] && moves+=(mouseup 3 mousedown 3)
  done
  xdotool mousemove --window "$window" "$x0" "$y" mousedown 3 "${moves[@]}" mouseup 3
}

# The --frame-stats line of the period with the most frames drawn (one inside the drag).
stats_line() { grep 'frames:' "$work/$1.log" | sed 's/^info: //' | sort -t, -k2 -n | tail -1; }

# CPU over the 10 s from 1 s into a drag.
drag_cpu() {
  drag_row "$@" &
  local drag=$!
  sleep 1
  over_10s sleep 10
  wait "$drag"
}

echo "== title =="
start title
sleep 6
echo "idle at the title, figures moving: $(over_10s sleep 10) ms CPU per 10 s"
echo "anonymous resident memory at the title: $(awk '/RssAnon/ { printf "%.1f MB", $2 / 1024 }' /proc/"$game_pid"/status)"
sleep 1
echo "  $(stats_line title)"
echo "$(grep -o 'first frame shown.*' "$work/title.log")"
sleep 19  # the decorations rest 30 s after the last input
echo "idle at the title, resting: $(over_10s sleep 10) ms CPU per 10 s"
stop

# The median of a list of numbers.
median() { tr ' ' '\n' | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "== 20 x 20 board, 480 x 780 =="
start board --play 8:1:1
sleep 8  # past the board's entrance
echo "idle on the board: $(over_10s sleep 10) ms CPU per 10 s"
sleep 1
echo "  $(stats_line board)"
stop

# The machine's load varies from run to run: each size is dragged in $runs fresh games, and the
# median is the figure.
runs=${DRAG_RUNS:-5}
for size in "480 780" "1080 1920"; do
  read -r w h <<<"$size"
  echo "== dragging on the 20 x 20 board, $w x $h, $runs runs =="
  figures=()
  for run in $(seq "$runs"); do
    start "drag$run" --play 8:1:1
    [ -n "$window" ] || { echo "measure-game: the game opened no window" >&2; cat "$work/drag$run.log" >&2; exit 1; }
    [ "$w" != 480 ] && xdotool windowsize "$window" "$w" "$h"
    sleep 8
    figures+=("$(drag_cpu "$w" "$h")")
    sleep 0.5
    echo "  run $run: ${figures[-1]} ms; $(stats_line "drag$run")"
    stop
  done
  echo "dragging along a row, $w x $h: median $(echo "${figures[*]}" | median) ms CPU per 10 s (runs: ${figures[*]})"
done
