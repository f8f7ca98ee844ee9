# Leaves rustle: a loose shiver of dry leaves, hundreds of tiny crackles that stir up in a
# breath of wind and settle again.
gen tick.wav synth 0.002 whitenoise highpass 3000 fade t 0 0.002 0.0018
gen crisp.wav synth 0.005 whitenoise band 4500 2500 fade t 0 0.005 0.0045
gen brush.wav synth 0.012 pinknoise band 2000 1200 fade h 0.003 0.012 0.008
scatter bed.wav 1.25 420 66 tick.wav crisp.wav crisp.wav brush.wav
fx bed.wav leaves.wav pad 0 0.05 tremolo 2.6 45 fade h 0.12 0 0.5
gen air.wav synth 1.3 pinknoise band 1500 1000 fade h 0.35 1.3 0.6 gain -6
mix "$out" leaves.wav air.wav@0*0.35
