# A water jet: a hard steady hiss with the wobble of a hose behind it.
gen jet.wav synth 1.2 whitenoise band 2800 2200 tremolo 9 20 fade h 0.04 1.2 0.2
gen gush.wav synth 1.2 pinknoise band 700 500 tremolo 5 30 fade h 0.06 1.2 0.2
mix "$out" jet.wav gush.wav@0*0.7
