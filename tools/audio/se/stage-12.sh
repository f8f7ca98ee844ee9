# A door or window slides: a run of rolling friction, then it meets the frame.
# Low thumps are overdriven a little: the harmonics carry them on small speakers.
gen roll.wav synth 0.75 brownnoise band 350 250 tremolo 22 40 fade h 0.1 0.75 0.15
gen glide.wav synth 0.75 pinknoise band 1600 900 bend 0.05,-300,0.6 fade h 0.15 0.75 0.2
gen stop.wav synth 0.24 sine 150-90 overdrive 15 fade l 0 0.24 0.224 trim 0 0.15
gen rap.wav synth 0.048 whitenoise band 1500 1000 fade l 0 0.048 0.0448 trim 0 0.03
mix "$out" roll.wav glide.wav@0*0.45 stop.wav@0.72 rap.wav@0.72*0.6
