#!/usr/bin/env bash
# Renders every sound of content/audio/ into assets/audio/ as Ogg Vorbis:
#   bgm/*.abc       scores -> abc2midi -> fluidsynth (FluidR3_GM) -> sox -> oggenc   (assets/audio/bgm)
#   efx/*.abc       short scored effects, the same road                              (assets/audio/efx)
#   efx/*.sh        effects made with sox                                            (assets/audio/efx)
#   ambience/*.sh   loops made with sox: nature_N -> assets/audio/nature, rain -> assets/audio/rain
# The same sources give the same bytes. The rendered files are committed, so neither the build nor
# the tests need these tools. Run by hand after editing a source:  tools/audio/render.sh [NAME...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
src=$root/content/audio
dst=$root/assets/audio
source "$root/tools/audio/lib.sh"

packages=(abcmidi fluidsynth fluid-soundfont-gm sox libsox-fmt-all vorbis-tools)
if ! command -v abc2midi >/dev/null || ! command -v fluidsynth >/dev/null || ! command -v sox >/dev/null ||
  ! command -v oggenc >/dev/null || [[ ! -f $SOUNDFONT ]]; then
  sudo=""
  ((EUID == 0)) || sudo=sudo
  echo "installing ${packages[*]}" >&2
  $sudo apt-get install -y -q "${packages[@]}" >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SOX_OPTS=-R

# score ABC OUT: the score played by the General MIDI soundfont, with everything that rings on.
# Some of the soundfont's samples sit off the zero line; the high-pass takes that offset out.
score() {
  local mid="$work/$(basename "$1" .abc).mid"
  abc2midi "$1" -o "$mid" -silent >/dev/null
  fluidsynth -ni -q -g 0.5 -r "$RATE" -O float -T wav -F "$2.synth.wav" "$SOUNDFONT" "$mid" >/dev/null
  sx "$2.synth.wav" "$2" highpass 10
  rm -f "$2.synth.wav"
}

# A piece that loops names its length in seconds ("%%loop-seconds N"); the others end on their last
# chord, which rings out and fades.
music() {
  local abc=$1 name t loop
  name=$(basename "$abc" .abc)
  t=$work/$name
  mkdir -p "$t"
  score "$abc" "$t/played.wav"
  loop=$(awk '$1 == "%%loop-seconds" {print $2}' "$abc")
  if [[ -n $loop ]]; then
    wrap_tail "$t/played.wav" "$t/shaped.wav" "$loop"
  else
    sx "$t/played.wav" "$t/trimmed.wav" reverse silence 1 0.01 0.002 reverse
    sx "$t/trimmed.wav" "$t/shaped.wav" fade q 0 -0 1.5
  fi
  master "$t/shaped.wav" "$t/final.wav" -21 -2
  encode "$t/final.wav" "$dst/bgm/$name.ogg" 2
}

# A scored effect: the notes and their ring, at most 4 s, faded, peaks at -4 dBFS.
scored_effect() {
  local abc=$1 name t
  name=$(basename "$abc" .abc)
  t=$work/efx-$name
  mkdir -p "$t"
  score "$abc" "$t/played.wav"
  sx "$t/played.wav" "$t/trimmed.wav" silence 1 0.002 0.0005 reverse silence 1 0.01 0.005 reverse
  if (($(soxi -s "$t/trimmed.wav") > 4 * RATE)); then
    sx "$t/trimmed.wav" "$t/short.wav" trim 0 4
  else
    mv "$t/trimmed.wav" "$t/short.wav"
  fi
  sx "$t/short.wav" "$t/final.wav" fade q 0.002 -0 0.6 gain -n -4
  encode "$t/final.wav" "$dst/efx/$name.ogg" 4
}

# A sox recipe: a file of commands that leaves its sound in $raw, and may set PEAK (effects) or RMS
# (loops) for its mastering. A loop's RMS is where it sits about 12 dB under the music (at -21 dBFS)
# at the volume the game plays it with: -13 at 0.1, -19 at 0.2, -31 at 0.8.
recipe() {
  local file=$1 kind=$2 name
  name=$(basename "$file" .sh)
  (
    t=$work/$kind-$name
    mkdir -p "$t"
    cd "$t"
    raw=$t/raw.wav
    PEAK=-4
    RMS=-18
    rng_seed "$(cksum <<<"$name" | cut -d' ' -f1)"
    source "$file"
    case $kind in
      efx)
        sx "$raw" "$t/final.wav" gain -n "$PEAK"
        encode "$t/final.wav" "$dst/efx/$name.ogg" 4
        ;;
      ambience)
        folder=nature
        [[ $name == rain ]] && folder=rain
        loop_highpass "$raw" "$t/clean.wav"
        master_limited "$t/clean.wav" "$t/loud.wav" "$RMS" -1.5
        quiet_start "$t/loud.wav" "$t/final.wav"
        encode "$t/final.wav" "$dst/$folder/$name.ogg" 3
        ;;
    esac
  )
}

wanted() {
  ((${#names[@]} == 0)) && return 0
  local n
  for n in "${names[@]}"; do [[ $n == "$1" ]] && return 0; done
  return 1
}
names=("$@")
start=$SECONDS
jobs=()
for f in "$src"/bgm/*.abc; do
  wanted "$(basename "$f" .abc)" && { music "$f" & jobs+=($!); }
done
for f in "$src"/efx/*.abc; do
  wanted "$(basename "$f" .abc)" && { scored_effect "$f" & jobs+=($!); }
done
for f in "$src"/efx/*.sh; do
  wanted "$(basename "$f" .sh)" && { recipe "$f" efx & jobs+=($!); }
done
for f in "$src"/ambience/*.sh; do
  wanted "$(basename "$f" .sh)" && { recipe "$f" ambience & jobs+=($!); }
done
failed=0
for j in "${jobs[@]}"; do wait "$j" || failed=1; done
((failed == 0)) || { echo "some sounds failed to render" >&2; exit 1; }
echo "rendered ${#jobs[@]} sounds into $dst in $((SECONDS - start)) s" >&2
