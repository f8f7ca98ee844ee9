# A cork pops out.
gen pop.wav synth 0.07 sine 350-1700 fade q 0 0.07 0.05
gen puff.wav synth 0.08 pinknoise band 1000 700 fade l 0 0.08 0.072 trim 0 0.05
gen rim.wav synth 0.004 whitenoise fade t 0 0.004 0.003
mix "$out" rim.wav pop.wav@0.002 puff.wav@0.002*0.6
