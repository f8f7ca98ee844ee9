# A lid clunks shut: a hollow low thump, a short rattle, a smaller settling knock.
gen thump.wav synth 0.25 sine 140-70 fade l 0 0.25 0.24
gen box.wav synth 0.18 brownnoise lowpass 700 fade l 0 0.18 0.17
gen wood.wav synth 0.12 sine 310-260 fade l 0 0.12 0.115
gen rattle.wav synth 0.08 whitenoise band 1800 1200 fade l 0 0.08 0.075
mix "$out" thump.wav box.wav@0*0.9 wood.wav@0*0.5 rattle.wav@0.01*0.25 wood.wav@0.13*0.35 thump.wav@0.13*0.35
