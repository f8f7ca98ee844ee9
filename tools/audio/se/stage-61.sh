# A balloon pops: a tight bright bang with rubber flapping after.
# Low thumps are overdriven a little: the harmonics carry them on small speakers.
gen bang.wav synth 0.15 whitenoise highpass 600 fade l 0 0.15 0.148 trim 0 0.1
gen thump.wav synth 0.08 sine 200-80 overdrive 15 fade l 0 0.08 0.078
gen flap.wav synth 0.08 pinknoise band 1500 1000 tremolo 60 90 fade h 0 0.08 0.06
mix "$out" bang.wav thump.wav@0*0.6 flap.wav@0.07*0.3
