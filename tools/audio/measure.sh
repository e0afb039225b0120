#!/usr/bin/env bash
# Prints a table of the shipped sounds (or the files named): length, peak and RMS in dBFS, the
# share of the energy below 20 Hz, and the larger DC offset of the two channels.
#   tools/audio/measure.sh [FILE...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
files=("$@")
if ((${#files[@]} == 0)); then
  mapfile -t files < <(find "$root/assets/audio" -name '*.ogg' | sort)
fi
printf '%-28s %7s %8s %8s %9s %9s\n' file seconds peak_dB rms_dB sub20_% dc
for f in "${files[@]}"; do
  all=$(sox "$f" -n stats 2>&1)
  low=$(sox "$f" -n sinc -n 32767 -20 stats 2>&1)
  awk -v name="${f#"$root"/assets/audio/}" -v secs="$(soxi -D "$f")" -v low="$(grep '^RMS lev dB' <<<"$low")" '
    /^DC offset/ {dc = ($3 < 0 ? -$3 : $3) > ($4 < 0 ? -$4 : $4) ? $3 : $4}
    /^Pk lev dB/ {peak = $4}
    /^RMS lev dB/ {rms = $4}
    END {
      split(low, l, " +"); share = 100 * 10 ^ ((l[4] - rms) / 10)
      printf "%-28s %7.1f %8.2f %8.2f %9.2f %9.5f\n", name, secs, peak, rms, share, dc
    }' <<<"$all"
done
