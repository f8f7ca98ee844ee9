# A robot whirs: a servo climbing, holding, and settling back, with a tick at each end.
gen servo.wav synth 1.1 sawtooth 180 lowpass 1800 bend 0,700,0.35 bend 0.6,-700,0.95 tremolo 40 30 fade h 0.05 1.1 0.1
gen gear.wav synth 1.1 square 45 band 2500 800 fade h 0.05 1.1 0.1
gen tick.wav synth 0.015 whitenoise band 4000 2000 fade t 0 0.015 0.014
mix "$out" tick.wav servo.wav gear.wav@0*0.3 tick.wav@1.08
echo -3 > level
