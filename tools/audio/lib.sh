# Helpers for the sound recipes of content/audio/. Sourced by tools/audio/render.sh.
# Every intermediate file is 44.1 kHz 32-bit float WAV; `sox -R` keeps noise and dither repeatable.

RATE=44100
FMT=(-r "$RATE" -b 32 -e float)
SOUNDFONT=/usr/share/sounds/sf2/FluidR3_GM.sf2

# sx ARGS...: sox with its warnings shown. A clipped sample anywhere on the way is a fault of the
# recipe (a crackle in the shipped sound), so it ends the render of that sound.
sx() {
  local warnings status=0
  { warnings=$(sox -R -V2 "$@" 2>&1 1>&3 3>&-); } 3>&1 || status=$?
  [[ -n $warnings ]] && echo "$warnings" >&2
  if grep -q clipped <<<"$warnings"; then
    echo "clipped samples in: sox $*" >&2
    exit 1
  fi
  return "$status"
}

# A small portable random source (bash's own $RANDOM differs between versions), so every run
# places the same birds and drops at the same times.
RNG_STATE=1
rng_seed() { RNG_STATE=$1; }
# rand LO HI: a whole number from LO to HI (both included) in REPLY.
rand() {
  RNG_STATE=$(((RNG_STATE * 1103515245 + 12345) % 2147483648))
  REPLY=$(($1 + (RNG_STATE >> 8) % ($2 - $1 + 1)))
}
# Milliseconds as seconds for sox: 1250 -> 1.250
sec() { printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000)); }

# noise KIND SECONDS OFFSET OUT [effects...]: mono KIND noise (white, pink, brown). sox seeds every
# run alike, so layers that must not be the same noise take it from different offsets. Everything
# under 30 Hz is taken out: brown noise keeps most of its energy there, where no speaker plays it
# and it only eats the headroom of the part that is heard. The filter settles in a second that is
# cut off; the noise is made 6 dB under full scale, where its peaks would clip in the filters, and
# gets those 6 dB back after the effects.
noise() {
  local kind=$1 len=$2 off=$3 out=$4
  shift 4
  sx -r "$RATE" -n "${FMT[@]}" -c 1 "$out" synth $((len + off + 1)) "$kind"noise gain -6 \
    highpass 30 highpass 30 trim $((off + 1)) "$@" gain 6
}

# silence MS OUT: a stereo gap.
silence() { sx -n "${FMT[@]}" -c 2 "$2" trim 0 "$(sec "$1")"; }

# to_stereo IN OUT LEFT RIGHT: a mono sound placed between the speakers by two gains.
to_stereo() { sx "$1" "$2" remix 1v"$3" 1v"$4"; }

# loop_crossfade IN OUT SECONDS FADE: IN is at least SECONDS + FADE long; what runs past SECONDS is
# faded into the start, so the end of OUT flows on into its own beginning without a seam.
loop_crossfade() {
  local in=$1 out=$2 len=$3 fade=$4 t
  t=$(mktemp -d)
  sx "$in" "$t/head.wav" trim 0 "$fade" fade q "$fade" "$fade" 0
  sx "$in" "$t/tail.wav" trim "$len" "$fade" fade q 0 "$fade" "$fade"
  sx "$in" "$t/body.wav" trim "$fade" "=$len"
  sx -m -v 1 "$t/head.wav" -v 1 "$t/tail.wav" "$t/start.wav"
  sx "$t/start.wav" "$t/body.wav" "$out"
  rm -rf "$t"
}

# wrap_tail IN OUT SECONDS: keeps the first SECONDS of IN and adds what rings on after them onto the
# start, as it would when the loop plays again (reverb of the last notes, drops still falling).
wrap_tail() {
  local in=$1 out=$2 len=$3 t
  t=$(mktemp -d)
  sx "$in" "$t/body.wav" trim 0 "$len"
  sx "$in" "$t/tail.wav" trim "$len"
  sx -m -v 1 "$t/body.wav" -v 1 "$t/tail.wav" "$t/sum.wav"
  sx "$t/sum.wav" "$out" trim 0 "$len"
  rm -rf "$t"
}

# scatter OUT SECONDS GAP_MIN_MS GAP_MAX_MS EVENT...: a stereo layer of the events one after another
# in random order with random gaps, a little longer than SECONDS so the last ones can ring out
# (wrap_tail folds that part back in).
scatter() {
  local out=$1 len_ms=$(($2 * 1000)) lo=$3 hi=$4
  shift 4
  local events=("$@") t parts=() at=0 gap ev dur
  t=$(mktemp -d)
  rand "$lo" "$hi"
  at=$((REPLY / 2))
  silence "$at" "$t/lead.wav"
  parts+=("$t/lead.wav")
  while :; do
    rand 0 $((${#events[@]} - 1))
    ev=${events[$REPLY]}
    dur=$(soxi -D "$ev" | awk '{printf "%d", $1 * 1000}')
    ((at + dur < len_ms)) || break
    parts+=("$ev")
    rand "$lo" "$hi"
    gap=$(((REPLY / 10) * 10))
    [[ -f $t/gap_$gap.wav ]] || silence "$gap" "$t/gap_$gap.wav"
    parts+=("$t/gap_$gap.wav")
    at=$((at + dur + gap))
  done
  silence 3000 "$t/end.wav"
  sx "${parts[@]}" "$t/end.wav" "$out"
  rm -rf "$t"
}

# mix [-g DB] OUT IN...: the sum of the inputs (sox -m would divide by their number), each first
# turned by DB where the sum would pass full scale.
mix() {
  local volume=1 out args=()
  if [[ $1 == -g ]]; then
    volume=$(awk "BEGIN{print 10 ^ ($2 / 20)}")
    shift 2
  fi
  out=$1
  shift
  for f in "$@"; do args+=(-v "$volume" "$f"); done
  if (($# == 1)); then sx -v "$volume" "$1" "$out"; else sx -m "${args[@]}" "$out"; fi
}

# db_of FILE WHAT: RMS or peak level of FILE in dBFS (WHAT is "RMS" or "Maximum").
db_of() {
  sox "$1" -n stat 2>&1 | awk -v w="$2" '$0 ~ w"  *amplitude" {v = $NF < 0 ? -$NF : $NF} END {printf "%.2f", 20 * log(v + 1e-12) / log(10)}'
}

# master IN OUT RMS_DB PEAK_DB: brings IN to RMS_DB, or lower where its peaks would pass PEAK_DB.
master() {
  local in=$1 out=$2 rms peak gain
  rms=$(db_of "$in" RMS)
  peak=$(db_of "$in" Maximum)
  gain=$(awk "BEGIN{a = $3 - $rms; b = $4 - $peak; print a < b ? a : b}")
  sx "$in" "$out" gain "$gain"
}

# master_limited IN OUT RMS_DB PEAK_DB: master, with the peaks that stand further over the RMS than
# PEAK_DB over RMS_DB first held down by a limiter, so a loud loop (one the game plays at a low
# volume) comes near its RMS. The limiter only ever turns down, so it cannot clip; it looks 4 ms
# ahead, so a bird's quick onset is held too. Its envelope lets the sharpest peaks through, so the
# ceiling comes down by what is still missing while that still gains; a dense bed of noise keeps
# the peaks of its own grain and stays a little under RMS_DB.
master_limited() {
  local in=$1 out=$2 ceiling short last=99 round
  sx "$in" "$out.norm.wav" gain -n -1
  ceiling=$(awk "BEGIN{c = $(db_of "$out.norm.wav" RMS) + $4 - $3; print c < -1 ? c : -1}")
  for round in 1 2 3 4 5 6; do
    sx "$out.norm.wav" "$out.held.wav" compand 0.002,0.03 3:-90,-90,"$ceiling","$ceiling",0,"$ceiling" 0 -90 0.004
    master "$out.held.wav" "$out.try.wav" "$3" "$4"
    short=$(awk "BEGIN{print $3 - $(db_of "$out.try.wav" RMS)}")
    awk "BEGIN{exit !($short < $last)}" && mv "$out.try.wav" "$out"
    awk "BEGIN{exit !($short < 0.3 || $short > $last - 0.2)}" && break
    last=$short
    ceiling=$(awk "BEGIN{print $ceiling - 2 * $short}")
  done
  rm -f "$out.norm.wav" "$out.held.wav" "$out.try.wav"
}

# encode IN OUT QUALITY: Ogg Vorbis with a fixed stream serial, so the same sound gives the same bytes.
encode() {
  local t
  t=$(mktemp --suffix=.wav)
  mkdir -p "$(dirname "$2")"
  sx "$1" -b 16 -e signed-integer "$t" dither -s
  oggenc -Q -q "$3" -s 1 -o "$2" "$t"
  rm -f "$t"
}

# stereo_noise KIND SECONDS OFFSET OUT [effects...]: two different stretches of KIND noise, one per
# side, so the bed sounds wide rather than from the middle.
stereo_noise() {
  local kind=$1 len=$2 off=$3 out=$4 t
  shift 4
  t=$(mktemp -d)
  noise "$kind" "$len" "$off" "$t/l.wav" "$@"
  noise "$kind" "$len" $((off + 37)) "$t/r.wav" "$@"
  sx -M "$t/l.wav" "$t/r.wav" "$out"
  rm -rf "$t"
}

# tone OUT MS WAVE FREQ [effects...]: a mono tone (FREQ may sweep, as 2400-900) that rises in 3 ms
# and dies away over its length.
tone() {
  local out=$1 ms=$2 wave=$3 freq=$4
  shift 4
  sx -n "${FMT[@]}" -c 1 "$out" synth "$(sec "$ms")" "$wave" "$freq" fade q 0.003 "$(sec "$ms")" "$(sec $((ms * 3 / 4)))" "$@"
}

# place MONO OUT: the sound at a random spot between the speakers.
place() {
  rand 15 85
  to_stereo "$1" "$2" "0.$(printf %02d $((100 - REPLY)))" "0.$(printf %02d "$REPLY")"
}

# chain OUT GAP_MS PART...: the parts one after another with GAP_MS of silence between them.
chain() {
  local out=$1 gap=$2 args=() p
  shift 2
  sx -n "${FMT[@]}" -c 1 "$out.gap.wav" trim 0 "$(sec "$gap")"
  for p in "$@"; do args+=("$p" "$out.gap.wav"); done
  sx "${args[@]}" "$out"
  rm -f "$out.gap.wav"
}

# scatter_loop OUT SECONDS GAP_MIN_MS GAP_MAX_MS GAIN_DB EVENT...: a scattered layer folded into a
# loop of SECONDS, at GAIN_DB.
scatter_loop() {
  local out=$1 len=$2 lo=$3 hi=$4 gain=$5
  shift 5
  scatter "$out.long.wav" "$len" "$lo" "$hi" "$@"
  wrap_tail "$out.long.wav" "$out.loop.wav" "$len"
  sx "$out.loop.wav" "$out" gain "$gain"
  rm -f "$out.long.wav" "$out.loop.wav"
}

# bands OUT SECONDS KIND OFFSET "CENTRE WIDTH RATE DEPTH"...: stereo noise bands summed 3 dB under
# their full sum (where they swell together), each swelling at its own rate: running water, a
# murmur of voices.
bands() {
  local out=$1 len=$2 kind=$3 off=$4 i=0 parts=() band
  shift 4
  for band in "$@"; do
    set -- $band
    stereo_noise "$kind" "$len" $((off + i * 50)) "$out.$i.wav" bandpass "$1" "$2" tremolo "$3" "$4"
    parts+=("$out.$i.wav")
    i=$((i + 1))
  done
  mix -g -3 "$out" "${parts[@]}"
  rm -f "${parts[@]}"
}

# quiet_start IN OUT: the same loop turned round to start in its quietest stretch, where both
# sides pass through silence together. The codec is least exact where the sound is loud, and its
# errors at the two ends of a file do not match, so a loud seam would click.
quiet_start() {
  local in=$1 out=$2 block at len
  block=$(sox "$in" -t dat - | awk '
    /^;/ {next}
    { e += $2 * $2 + $3 * $3; n++
      if (n % 4096 == 0) { if (n > 4096 && (best == "" || e < best)) {best = e; at = n / 4096 - 1}; e = 0 } }
    END {print at}')
  at=$(sox "$in" -t dat - | awk -v from=$((block * 4096)) '
    /^;/ {next}
    function abs(x) {return x < 0 ? -x : x}
    { if (n > from && n < from + 4096) {
        v = abs($2) + abs($3) + 4 * (abs($2 - l) + abs($3 - r))
        if (best == "" || v < best) {best = v; at = n} }
      l = $2; r = $3; n++ }
    END {print at}')
  len=$(soxi -s "$in")
  sx "$in" "$out.a.wav" trim "${at}s"
  sx "$in" "$out.b.wav" trim 0 "${at}s"
  sx "$out.a.wav" "$out.b.wav" "$out"
  rm -f "$out.a.wav" "$out.b.wav"
  [[ $(soxi -s "$out") == "$len" ]]
}

# loop_highpass IN OUT: a loop without DC or rumble under 20 Hz. The loop goes three times through
# the filter and the middle time is kept, so the filter starts settled on the loop's own end.
loop_highpass() {
  local len
  len=$(soxi -s "$1")
  sx "$1" "$1" "$1" "$2.thrice.wav" highpass 20 highpass 20
  sx "$2.thrice.wav" "$2" trim "${len}s" "${len}s"
  rm -f "$2.thrice.wav"
}
