# The old town: people talking in the lanes, footsteps, a far hum of buses, a bell now and then.
LOOP=40
bands voices.wav $((LOOP + 3)) pink 0 "480 1.4q 4.1 70" "850 1.6q 5.3 65" "1250 2q 3.4 60" "650 1.2q 6.2 55"
stereo_noise brown $((LOOP + 3)) 400 hum.wav lowpass 140 gain -11
mix bed_long.wav voices.wav hum.wav
loop_crossfade bed_long.wav bed.wav $LOOP 3

steps=()
for n in 1 2 3; do
  tone s$n.wav 45 brown 0 lowpass 600
  rand 430 560
  chain walk$n.wav $REPLY s$n.wav s$n.wav s$n.wav s$n.wav s$n.wav s$n.wav
  place walk$n.wav steps$n.wav
  steps+=(steps$n.wav)
done
scatter_loop footsteps_q.wav $LOOP 2000 5000 -6 "${steps[@]}"

partials=()
for f in 523 1246 1902 2717; do
  sx -n "${FMT[@]}" -c 1 bell$f.wav synth 2.8 sine $f fade q 0.012 2.8 2.7
  partials+=(bell$f.wav)
done
mix -g -12 bell.wav "${partials[@]}"
sx bell.wav bell_far.wav gain -n -6 reverb 60 50 90
sx bell_far.wav bell_s.wav remix 1v0.4 1v0.7
scatter_loop bells_q.wav $LOOP 11000 18000 -7 bell_s.wav
mix "$raw" bed.wav footsteps_q.wav bells_q.wav
RMS=-13
