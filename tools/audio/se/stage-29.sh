# Pouring: the stream splashes into the vessel, and its ring climbs as the air column above
# the water shortens; bubbles blip up, each batch higher than the last.
gen stream.wav synth 2.0 whitenoise band 3500 2500 tremolo 23 40 fade h 0.1 2.0 0.3
gen body.wav synth 2.0 pinknoise band 500 120 bend -f 50 0.1,1500,1.8 tremolo 11 50 fade h 0.1 2.0 0.3
parts=()
i=0
for f in 500 620 760 930 1130 1380; do
  gen bub$i.wav synth 0.02 sine $f-$((f * 3 / 2)) fade q 0.003 0.02 0.012
  scatter batch$i.wav 0.3 9 $((29 + i)) bub$i.wav
  parts+=(batch$i.wav@$(awk -v i=$i 'BEGIN { print 0.1 + 0.3 * i }')*0.5)
  i=$((i + 1))
done
mix "$out" stream.wav@0*0.5 body.wav "${parts[@]}"
