# A locker or toolbox clacks: bright metal partials, struck twice, over a tinny rattle.
partials m1.wav 0.3 523 1347 2461 3720
partials m2.wav 0.25 611 1560 2890 4110
gen hit.wav synth 0.02 whitenoise highpass 2000 fade t 0 0.02 0.018
gen rattle.wav synth 0.288 whitenoise band 3500 2500 tremolo 60 90 fade l 0 0.288 0.272 trim 0 0.18
mix "$out" m1.wav hit.wav m2.wav@0.11*0.8 hit.wav@0.11*0.8 rattle.wav@0.02*0.4
