# The forest and its stream: water babbling over stones, leaves, and birds deeper in the trees.
LOOP=40
bands water_raw.wav $((LOOP + 3)) white 0 "900 1.2q 5.3 55" "1500 1.5q 7.7 60" "2400 2q 11.1 50" "600 1q 3.1 45"
sx water_raw.wav water.wav lowpass 3200 lowpass 4500
stereo_noise brown $((LOOP + 3)) 300 rumble.wav lowpass 250 gain -4
stereo_noise pink $((LOOP + 3)) 400 leaves.wav highpass 3000 tremolo 0.09 70 gain -14
mix -g -2 bed_long.wav water.wav rumble.wav leaves.wav
loop_crossfade bed_long.wav bed.wav $LOOP 3

calls=()
for n in 1 2 3; do
  # a dove's soft coo-coo
  rand 560 640
  tone c1_$n.wav 260 sine $REPLY-$((REPLY - 40)) lowpass 1200
  tone c2_$n.wav 380 sine $((REPLY - 70))-$((REPLY - 110)) lowpass 1200
  chain coo$n.wav 120 c1_$n.wav c2_$n.wav
  place coo$n.wav call_coo$n.wav
  calls+=(call_coo$n.wav)
  # a thrush's phrase: three notes that fall and rise
  rand 1700 2100
  tone t1_$n.wav 110 sine $REPLY-$((REPLY + 300))
  tone t2_$n.wav 90 sine $((REPLY + 500))-$((REPLY + 200))
  tone t3_$n.wav 160 sine $((REPLY + 100))-$((REPLY + 700))
  chain thrush$n.wav 70 t1_$n.wav t2_$n.wav t3_$n.wav
  place thrush$n.wav call_thrush$n.wav
  calls+=(call_thrush$n.wav)
done
scatter_loop birds.wav $LOOP 1400 4200 -3 "${calls[@]}"
sx birds.wav birds_far.wav reverb 40 50 70
mix -g -3 "$raw" bed.wav birds_far.wav
RMS=-13
