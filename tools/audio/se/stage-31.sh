# A bin knocked over: a hollow metal clang, then it rolls and rattles.
partials clang.wav 0.9 312 727 1181 1690 2403
partials clang2.wav 0.5 287 689 1120
gen rattle.wav synth 0.7 whitenoise band 2200 1500 tremolo 13 90 fade h 0.05 0.7 0.5
gen hit.wav synth 0.03 whitenoise fade t 0 0.03 0.028
mix "$out" hit.wav@0*0.3 clang.wav clang2.wav@0.32*0.6 rattle.wav@0.35*0.35 clang2.wav@0.6*0.3
