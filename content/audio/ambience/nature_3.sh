# The meadow: a breeze over the grass and small birds singing near and far.
LOOP=40
stereo_noise brown $((LOOP + 3)) 0 breeze.wav lowpass 500 tremolo 0.13 45 gain -7
stereo_noise pink $((LOOP + 3)) 120 grass.wav highpass 2500 lowpass 6000 tremolo 0.21 60 gain -12
mix bed_long.wav breeze.wav grass.wav
loop_crossfade bed_long.wav bed.wav $LOOP 3

calls=()
for n in 1 2 3 4 5 6; do
  # a lark's trill: quick rising chirps
  rand 2700 3300
  base=$REPLY
  parts=()
  rand 5 9
  for ((i = 0; i < REPLY; i++)); do
    tone lark$n-$i.wav 45 sine $((base + i * 40))-$((base + 900 + i * 40))
    parts+=(lark$n-$i.wav)
  done
  chain lark$n.wav 28 "${parts[@]}"
  place lark$n.wav call_lark$n.wav
  calls+=(call_lark$n.wav)
  # a two-note whistle, high then low
  rand 2300 2700
  tone hi$n.wav 170 sine $REPLY-$((REPLY + 120))
  tone lo$n.wav 220 sine $((REPLY - 450))-$((REPLY - 520))
  chain whistle$n.wav 60 hi$n.wav lo$n.wav
  sx whistle$n.wav whistle_soft$n.wav gain -4
  place whistle_soft$n.wav call_whistle$n.wav
  calls+=(call_whistle$n.wav)
done
scatter_loop birds.wav $LOOP 400 2200 -2 "${calls[@]}"
mix "$raw" bed.wav birds.wav
RMS=-13
