# Fire flares: the air is sucked in with a rising "whoomp" as it takes hold, then the flames
# roar and crackle, sparks spitting at random.
gen suck.wav synth 0.5 pinknoise lowpass 900 bend 0,1200,0.3 fade q 0.2 0.5 0.25
gen whoomp.wav synth 0.6 brownnoise lowpass 500 fade l 0.12 0.6 0.45
gen roar.wav synth 1.4 pinknoise band 1000 700 tremolo 6 40 tremolo 2.3 30 fade h 0.25 1.4 0.7
gen spit.wav synth 0.003 whitenoise highpass 2500 fade t 0 0.003 0.0028
gen snap.wav synth 0.008 whitenoise band 1800 1200 fade t 0 0.008 0.007
gen pop.wav synth 0.02 brownnoise band 600 400 fade t 0 0.02 0.018
scatter crackle.wav 1.0 70 64 spit.wav spit.wav snap.wav pop.wav
fx crackle.wav crackling.wav pad 0 0.05 fade t 0.1 0 0.5
mix "$out" suck.wav whoomp.wav@0.15 roar.wav@0.2*0.6 crackling.wav@0.3*0.7
