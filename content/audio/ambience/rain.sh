# Rain: a steady wash with single drops on leaves and stone, and a heavier drip from a gutter.
LOOP=40
stereo_noise pink $((LOOP + 3)) 0 wash.wav highpass 450 lowpass 7000 gain -6
stereo_noise brown $((LOOP + 3)) 200 body.wav lowpass 900 gain -9
mix bed_long.wav wash.wav body.wav
loop_crossfade bed_long.wav bed.wav $LOOP 3

layers=()
for layer in 1 2 3; do
  drops=()
  for n in 1 2 3 4 5 6; do
    rand 1600 3200
    tone d$layer-$n.wav 22 sine $REPLY-$((REPLY / 3))
    place d$layer-$n.wav drop$layer-$n.wav
    drops+=(drop$layer-$n.wav)
  done
  scatter_loop drops$layer.wav $LOOP 20 160 0 "${drops[@]}"
  layers+=(drops$layer.wav)
done
tone plop.wav 40 sine 950-420
to_stereo plop.wav plop_s.wav 0.75 0.35
scatter_loop gutter.wav $LOOP 500 1600 0 plop_s.wav
# The parts come 6 dB under their balance, so their sum stays under full scale.
mix -g -4 drops_q.wav "${layers[@]}"
sx gutter.wav gutter_q.wav gain -8
sx bed.wav bed_q.wav gain -6
mix "$raw" bed_q.wav drops_q.wav gutter_q.wav
