# A throw or a shot: a fast tight whoosh.
gen w.wav synth 0.3 pinknoise band 1200 800 bend 0,-800,0.25 fade h 0.05 0.3 0.22
gen edge.wav synth 0.25 whitenoise band 4000 2000 fade h 0.04 0.25 0.18
mix "$out" w.wav edge.wav@0*0.4
