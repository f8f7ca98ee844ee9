# Fire flares: a sucking "whoomp" as it takes hold, then crackling.
gen whoomp.wav synth 1.2 brownnoise lowpass 700 bend 0,600,0.3 fade h 0.15 1.2 0.8
gen roar.wav synth 1.4 pinknoise band 1000 700 tremolo 6 40 fade h 0.2 1.4 0.8
gen crack.wav synth 0.02 whitenoise highpass 2500 fade t 0 0.02 0.019
mix "$out" whoomp.wav roar.wav@0.05*0.6 crack.wav@0.35*0.5 crack.wav@0.52*0.4 crack.wav@0.7*0.5 crack.wav@0.83*0.35 crack.wav@1.05*0.4 crack.wav@1.2*0.3
