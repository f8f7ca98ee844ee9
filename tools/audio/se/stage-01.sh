# A light hop: a quick rising blip with a soft touch of air.
gen up.wav synth 0.16 sine 280-1100 fade q 0.004 0.16 0.09
gen air.wav synth 0.1 pinknoise band 2500 1500 fade q 0.01 0.1 0.08
mix "$out" up.wav air.wav@0*0.25
