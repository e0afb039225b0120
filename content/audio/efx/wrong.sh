# A wrong cell in life mode: a low, gentle double buzz, rounded off so it never stings.
sx -n "${FMT[@]}" -c 1 buzz.wav synth 0.16 sawtooth 146 sawtooth 149 lowpass 700 lowpass 900 tremolo 24 35 \
  fade q 0.01 0.16 0.07
silence 50 gap.wav
sx gap.wav gapm.wav remix 1
sx buzz.wav gapm.wav buzz.wav both.wav
to_stereo both.wav "$raw" 0.9 0.9
PEAK=-7
