# A ladder climbed: four steps on metal rungs, each rung a little higher.
for i in 1 2 3 4; do
  partials rung$i.wav 0.22 $((380 + 40 * i)) $((1010 + 90 * i)) $((1900 + 150 * i))
done
gen foot.wav synth 0.04 brownnoise lowpass 600 fade t 0 0.04 0.035
mix "$out" rung1.wav foot.wav rung2.wav@0.3 foot.wav@0.3 rung3.wav@0.6 foot.wav@0.6 rung4.wav@0.9 foot.wav@0.9
