# Every button: a soft round click, a short falling tone with a breath of noise on its front.
sx -n "${FMT[@]}" -c 1 tone.wav synth 0.07 sine 1250-820 fade q 0.002 0.07 0.06
sx -n "${FMT[@]}" -c 1 air.wav synth 0.012 whitenoise gain -14 highpass 2500 fade q 0.001 0.012 0.01
mix click.wav tone.wav air.wav
to_stereo click.wav "$raw" 0.9 0.9
PEAK=-8
