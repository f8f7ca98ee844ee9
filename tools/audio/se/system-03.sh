# The closing tap: the same pop as the confirming one, a fifth lower and a little rounder.
gen body.wav synth 0.075 sine 900-300 fade q 0.002 0.075 0.065
gen tick.wav synth 0.012 pinknoise highpass 1600 lowpass 5000 fade t 0 0.012 0.011
mix "$out" body.wav tick.wav@0*0.3
