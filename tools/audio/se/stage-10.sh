# A comic thud: a round low drop with a dull slap on top.
# Low thumps are overdriven a little: the harmonics carry them on small speakers.
gen drop.wav synth 0.512 sine 160-45 overdrive 15 fade l 0 0.512 0.48 trim 0 0.32
gen slap.wav synth 0.08 pinknoise lowpass 1200 fade l 0 0.08 0.072 trim 0 0.05
gen wobble.wav synth 0.48 sine 90 tremolo 14 60 fade l 0 0.48 0.464 trim 0 0.3
mix "$out" drop.wav slap.wav@0*0.7 wobble.wav@0.02*0.4
