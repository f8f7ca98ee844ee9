# A hard whack: a stick crack with a heavy body blow behind it.
# Low thumps are overdriven a little: the harmonics carry them on small speakers.
gen crack.wav synth 0.04 whitenoise band 2200 2000 fade l 0 0.04 0.039
gen blow.wav synth 0.2 sine 140-50 overdrive 15 fade l 0 0.2 0.19 trim 0 0.14
gen wood.wav synth 0.12 sine 700-560 fade l 0 0.12 0.11 trim 0 0.08
mix "$out" crack.wav blow.wav@0 wood.wav@0*0.6
