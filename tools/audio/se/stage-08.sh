# A heavy crash: a deep boom, a burst of wreckage and the cymbal wash of the kit.
# Low thumps are overdriven a little: the harmonics carry them on small speakers.
render "$here/se/stage-08.part-kit.abc" kit.wav
gen boom.wav synth 1.44 sine 90-35 overdrive 15 fade l 0 1.44 1.36 trim 0 0.9
gen burst.wav synth 1.76 whitenoise lowpass 3500 fade l 0 1.76 1.68 trim 0 1.1
gen rumble.wav synth 2.24 brownnoise lowpass 300 fade l 0 2.24 2.16 trim 0 1.4
gen debris.wav synth 0.192 whitenoise band 2500 1500 fade l 0 0.192 0.176 trim 0 0.12
mix "$out" kit.wav boom.wav burst.wav@0*0.6 rumble.wav debris.wav@0.22*0.5 debris.wav@0.35*0.4 debris.wav@0.5*0.3
