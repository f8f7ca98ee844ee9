# A lid clunks shut: a hollow low thump, a short rattle, a smaller settling knock.
# Low thumps are overdriven a little: the harmonics carry them on small speakers.
gen thump.wav synth 0.4 sine 140-70 overdrive 15 fade l 0 0.4 0.384 trim 0 0.25
gen box.wav synth 0.288 brownnoise lowpass 700 fade l 0 0.288 0.272 trim 0 0.18
gen wood.wav synth 0.192 sine 310-260 fade l 0 0.192 0.184 trim 0 0.12
gen rattle.wav synth 0.128 whitenoise band 1800 1200 fade l 0 0.128 0.12 trim 0 0.08
mix "$out" thump.wav box.wav@0*0.9 wood.wav@0*0.5 rattle.wav@0.01*0.25 wood.wav@0.13*0.35 thump.wav@0.13*0.35
