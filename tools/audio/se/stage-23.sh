# A desk bell: the plunger's tap and a bright ring.
partials ring.wav 1.4 2093 5231 3350 7040 4420
gen tap.wav synth 0.01 whitenoise highpass 3000 fade t 0 0.01 0.009
mix "$out" ring.wav tap.wav@0*0.3
