# One more cell of a drag: a dry wooden tick, a knock of band-passed noise over a short low tone.
sx -n "${FMT[@]}" -c 1 knock.wav synth 0.035 whitenoise bandpass 1900 1.2q fade q 0.0005 0.035 0.032
sx -n "${FMT[@]}" -c 1 body.wav synth 0.04 sine 720-610 fade q 0.001 0.04 0.036 gain -3
mix tick.wav knock.wav body.wav
to_stereo tick.wav "$raw" 0.9 0.9
PEAK=-9
