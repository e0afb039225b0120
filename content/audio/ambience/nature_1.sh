# Wind on the peaks: deep gusts, a howl that comes and goes, a thin whistle over the rocks.
LOOP=45
stereo_noise brown $((LOOP + 4)) 0 deep.wav lowpass 380 tremolo 0.07 60 gain -3
stereo_noise pink $((LOOP + 4)) 100 howl.wav bandpass 700 3q tremolo 0.11 75 gain -2
stereo_noise pink $((LOOP + 4)) 200 whistle.wav bandpass 1650 8q tremolo 0.05 85 gain -4
stereo_noise pink $((LOOP + 4)) 300 gust.wav bandpass 1000 0.7q tremolo 0.17 55 gain -8
mix long.wav deep.wav howl.wav whistle.wav gust.wav
loop_crossfade long.wav "$raw" $LOOP 4
RMS=-19
