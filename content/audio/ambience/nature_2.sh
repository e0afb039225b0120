# The old town: people talking in the lanes, footsteps, a far hum of buses, a bell now and then.
LOOP=40
layers=()
i=0
for spec in "480 1.4q 4.1 70" "850 1.6q 5.3 65" "1250 2q 3.4 60" "650 1.2q 6.2 55"; do
  set -- $spec
  stereo_noise pink $((LOOP + 3)) $((i * 60)) voices$i.wav bandpass $1 $2 tremolo $3 $4
  layers+=(voices$i.wav)
  i=$((i + 1))
done
stereo_noise brown $((LOOP + 3)) 400 hum.wav lowpass 140 gain 2
mix bed_long.wav "${layers[@]}" hum.wav
loop_crossfade bed_long.wav bed.wav $LOOP 3

steps=()
for n in 1 2 3; do
  tone s$n.wav 45 brown 0 lowpass 600
  rand 430 560
  chain walk$n.wav $REPLY s$n.wav s$n.wav s$n.wav s$n.wav s$n.wav s$n.wav
  place walk$n.wav steps$n.wav
  steps+=(steps$n.wav)
done
scatter steps_long.wav $LOOP 2500 6000 "${steps[@]}"
wrap_tail steps_long.wav footsteps.wav $LOOP
sx footsteps.wav footsteps_q.wav gain -10

partials=()
for f in 523 1246 1902 2717; do
  sx -n "${FMT[@]}" -c 1 bell$f.wav synth 2.8 sine $f fade l 0.002 2.8 2.7
  partials+=(bell$f.wav)
done
mix bell.wav "${partials[@]}"
sx bell.wav bell_far.wav gain -6 reverb 60 50 90
sx bell_far.wav bell_s.wav remix 1v0.4 1v0.7
scatter bells_long.wav $LOOP 11000 18000 bell_s.wav
wrap_tail bells_long.wav bells.wav $LOOP
sx bells.wav bells_q.wav gain -8
mix "$raw" bed.wav footsteps_q.wav bells_q.wav
