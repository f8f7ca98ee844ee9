# A soft pop: a falling sine blip over a breath of noise.
gen body.wav synth 0.06 sine 1500-520 fade q 0.002 0.06 0.05
gen tick.wav synth 0.012 pinknoise highpass 2500 fade t 0 0.012 0.011
mix "$out" body.wav tick.wav@0*0.35
