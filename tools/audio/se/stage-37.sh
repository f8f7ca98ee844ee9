# A yelp of fright: a nasal "eep" that jumps up and squeaks off, a wobble of fear in it.
gen cry.wav synth 0.32 sawtooth 620-1250 bend 0.05,500,0.08 bend 0.05,-300,0.12 \
  sinc 400-4000 equalizer 2700 300q 10 equalizer 450 200q -8 tremolo 18 25 fade h 0.01 0.32 0.12
gen breath.wav synth 0.05 pinknoise highpass 1500 fade h 0.01 0.05 0.03
mix "$out" breath.wav cry.wav@0.02
