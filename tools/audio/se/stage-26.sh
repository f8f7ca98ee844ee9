# A dry snap: a twig's crack and its splinter.
gen crack.wav synth 0.032 whitenoise highpass 1500 fade l 0 0.032 0.0304 trim 0 0.02
gen splinter.wav synth 0.064 whitenoise band 3500 2000 fade l 0 0.064 0.0608 trim 0 0.04
gen wood.wav synth 0.08 sine 900-600 fade l 0 0.08 0.0768 trim 0 0.05
mix "$out" crack.wav wood.wav@0*0.5 splinter.wav@0.035*0.6
