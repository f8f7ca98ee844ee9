# A smack: skin on skin, a flat slap with a little meat.
# Low thumps are overdriven a little: the harmonics carry them on small speakers.
gen slap.wav synth 0.096 whitenoise band 1800 1400 fade l 0 0.096 0.0928 trim 0 0.06
gen meat.wav synth 0.128 sine 220-120 overdrive 15 fade l 0 0.128 0.1248 trim 0 0.08
mix "$out" slap.wav meat.wav@0*0.6
