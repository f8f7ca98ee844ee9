# A comic thud: a round low drop with a dull slap on top.
gen drop.wav synth 0.32 sine 160-45 fade l 0 0.32 0.3
gen slap.wav synth 0.05 pinknoise lowpass 1200 fade l 0 0.05 0.045
gen wobble.wav synth 0.3 sine 90 tremolo 14 60 fade l 0 0.3 0.29
mix "$out" drop.wav slap.wav@0*0.7 wobble.wav@0.02*0.4
