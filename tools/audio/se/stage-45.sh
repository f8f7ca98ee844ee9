# A crash landing: a falling whistle, the impact and everything settling.
# Low thumps are overdriven a little: the harmonics carry them on small speakers.
gen fall.wav synth 0.55 sine 1600-400 fade h 0.02 0.55 0.1
gen boom.wav synth 0.9 sine 110-35 overdrive 15 fade l 0 0.9 0.88 trim 0 0.6
gen burst.wav synth 1.0 whitenoise lowpass 2500 fade l 0 1.0 0.98 trim 0 0.65
gen bits.wav synth 0.08 whitenoise band 2200 1500 fade l 0 0.08 0.078 trim 0 0.05
mix "$out" fall.wav boom.wav@0.55 burst.wav@0.55*0.6 bits.wav@0.8*0.4 bits.wav@0.95*0.3 bits.wav@1.1*0.2
