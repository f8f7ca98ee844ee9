# A rocket launch: the ignition crack, a rumble building and a hiss climbing away.
gen crack.wav synth 0.2 whitenoise lowpass 3000 fade l 0 0.2 0.19 trim 0 0.12
gen rumble.wav synth 2.6 brownnoise lowpass 250 tremolo 7 30 fade h 0.4 2.6 1.2
gen roar.wav synth 2.6 pinknoise band 700 500 bend 0.5,1200,1.9 fade h 0.6 2.6 1.2
gen hiss.wav synth 2.4 whitenoise highpass 3000 bend 0.3,600,1.9 fade h 0.8 2.4 1.2
mix "$out" crack.wav rumble.wav roar.wav@0.05*0.8 hiss.wav@0.2*0.4
echo -2 > level
