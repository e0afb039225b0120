# The map moves on a step: a soft whoosh, noise bands rising one after another and dying away.
parts=()
i=0
for f in 300 500 800 1200 1800 2600; do
  sx -n "${FMT[@]}" -c 1 band$i.wav synth 0.5 pinknoise bandpass $f 0.8q fade q 0.2 0.5 0.28 pad $(sec $((i * 45)))
  parts+=(band$i.wav)
  i=$((i + 1))
done
mix whoosh.wav "${parts[@]}"
sx whoosh.wav panned.wav remix 1v0.9 1v0.6
sx panned.wav "$raw" fade q 0.05 -0 0.2
PEAK=-6
