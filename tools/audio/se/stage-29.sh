# Pouring: a glugging stream whose note rises as the vessel fills.
gen stream.wav synth 2.0 pinknoise band 900 500 tremolo 11 70 bend 0.1,700,1.8 fade h 0.1 2.0 0.3
gen splash.wav synth 2.0 whitenoise band 3500 2000 tremolo 23 40 fade h 0.1 2.0 0.3
mix "$out" stream.wav splash.wav@0*0.35
