# A switch: a tiny click and its catch.
gen c1.wav synth 0.012 whitenoise band 3500 2500 fade t 0 0.012 0.011
gen c2.wav synth 0.02 sine 2200-1500 fade t 0 0.02 0.019
mix "$out" c1.wav c2.wav@0.018*0.7 c1.wav@0.02*0.5
