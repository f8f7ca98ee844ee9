# A squirt: a short pressurised spit of liquid and a wet blip.
gen spit.wav synth 0.48 whitenoise band 3000 1800 bend 0,-500,0.25 fade l 0.005 0.48 0.448 trim 0 0.3
gen blip.wav synth 0.08 sine 500-1300 fade q 0 0.08 0.06
mix "$out" spit.wav blip.wav@0.02*0.4
