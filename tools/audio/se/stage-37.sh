# A yelp of fright, a nasal "eep": the pitch leaps up, wobbles with fear and sags off.
# Three sweeps, each eased in and out over a few milliseconds so the joins do not click.
gen leap.wav synth 0.05 sawtooth 650-1450 fade q 0.008 0.05 0.004
gen hold.wav synth 0.16 sawtooth 1450-1250 fade q 0.004 0.16 0.004
gen sag.wav synth 0.08 sawtooth 1250-900 fade q 0.004 0.08 0.07
cat_ line.wav leap.wav hold.wav sag.wav
# The "ee" vowel: a strong band near 2.7 kHz, little below the voice's body.
fx line.wav cry.wav gain -12 sinc 500-4500 equalizer 2700 1.5q 9 equalizer 600 1q -6 tremolo 16 20
gen breath.wav synth 0.04 pinknoise band 2500 1500 fade h 0.01 0.04 0.03
mix "$out" cry.wav breath.wav@0.28*0.15
