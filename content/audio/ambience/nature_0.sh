# A starlit night: crickets close by and far off, a tree frog, an owl now and then, still air.
LOOP=40
stereo_noise brown $((LOOP + 3)) 0 air_long.wav lowpass 220 gain -2
loop_crossfade air_long.wav air.wav $LOOP 3

layers=()
n=0
for cricket in "4300 600 820 0.30 0.70" "4750 700 1000 0.75 0.25" "3950 900 1400 0.50 0.45"; do
  set -- $cricket
  tone p$n.wav 28 sine $1
  chain chirp$n.wav 14 p$n.wav p$n.wav p$n.wav p$n.wav
  to_stereo chirp$n.wav call$n.wav $4 $5
  scatter_loop cricket$n.wav $LOOP $2 $3 0 call$n.wav
  layers+=(cricket$n.wav)
  n=$((n + 1))
done
tone frog.wav 260 sine 2900 tremolo 55 90 gain -6
place frog.wav frog_s.wav
tone hoot.wav 420 sine 390-360 lowpass 800
sx hoot.wav hoot2.wav pad 0 0.25
sx hoot2.wav hoot.wav hoot3.wav
to_stereo hoot3.wav owl.wav 0.45 0.65
scatter_loop far.wav $LOOP 6000 14000 2 frog_s.wav owl.wav
sx far.wav far_q.wav reverb 50 50 80
mix -g -6 "$raw" air.wav "${layers[@]}" far_q.wav
RMS=-31
