# A heavy panel slides: a grinding rumble for a second, then it comes to rest.
# Low thumps are overdriven a little: the harmonics carry them on small speakers.
gen grind.wav synth 1.0 brownnoise band 220 160 tremolo 19 50 fade h 0.1 1.0 0.12
gen grit.wav synth 1.0 whitenoise band 1400 900 tremolo 33 70 fade h 0.15 1.0 0.12
gen stop.wav synth 0.25 sine 90-50 overdrive 15 fade l 0 0.25 0.24 trim 0 0.16
mix "$out" grind.wav grit.wav@0*0.4 stop.wav@0.84*0.8
