# The wrong-answer buzzer: two rude low blasts.
gen bz.wav synth 0.34 square 110 square 116 remix - overdrive 10 lowpass 3000 fade t 0.005 0.34 0.03
gen gap.wav trim 0 0.07
cat_ "$out" bz.wav gap.wav bz.wav
echo -2 > level
