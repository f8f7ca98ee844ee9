# Paper torn: a ragged run of fibres giving way.
gen rip.wav synth 0.55 whitenoise band 3000 2500 tremolo 41 95 tremolo 13 70 bend 0,-400,0.5 fade h 0.02 0.55 0.1
gen body.wav synth 0.55 pinknoise band 900 600 tremolo 29 80 fade h 0.02 0.55 0.1
mix "$out" rip.wav body.wav@0*0.5
