# A swing: the air bends up through the arc and away again.
gen arc.wav synth 0.4 pinknoise band 600 400 bend 0,900,0.18 bend 0.18,-900,0.36 fade h 0.17 0.4 0.22
gen edge.wav synth 0.4 whitenoise band 2500 1200 fade h 0.2 0.4 0.2
mix "$out" arc.wav edge.wav@0*0.3
