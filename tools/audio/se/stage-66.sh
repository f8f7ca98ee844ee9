# Leaves rustle: a loose shiver of dry leaves that stirs and settles.
gen a.wav synth 1.3 whitenoise band 4500 3500 tremolo 23 80 tremolo 3.1 60 fade h 0.2 1.3 0.5
gen b.wav synth 1.3 pinknoise band 2000 1500 tremolo 31 90 tremolo 2.3 50 fade h 0.3 1.3 0.6
mix "$out" a.wav b.wav@0*0.7
echo -3 > level
