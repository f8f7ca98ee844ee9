# An extinguisher: a burst of gas that steadies to a fluttering hiss and cuts off.
gen hiss.wav synth 1.3 whitenoise highpass 1800 lowpass 9000 tremolo 17 25 fade t 0.02 1.3 0.25
gen body.wav synth 1.3 pinknoise band 900 600 fade t 0.02 1.3 0.25
gen pop.wav synth 0.08 brownnoise lowpass 800 fade l 0 0.08 0.072 trim 0 0.05
mix "$out" pop.wav hiss.wav body.wav@0*0.5
