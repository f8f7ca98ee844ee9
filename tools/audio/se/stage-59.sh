# Scissors: two sharp snips, blade on blade.
gen shear.wav synth 0.1 whitenoise band 5500 3000 bend 0,-500,0.08 fade h 0.01 0.1 0.03
partials ring.wav 0.12 4200 6900
mix snip.wav shear.wav ring.wav@0.08*0.5
mix "$out" snip.wav snip.wav@0.28*0.9
