# A rocket launch: the ignition crack and a surging "fwoosh" as it lights, a crackling roar
# over a deep rumble, and the whole thing climbing away and thinning out into the sky.
gen crack.wav synth 0.2 whitenoise lowpass 3000 fade l 0 0.2 0.19 trim 0 0.12
gen fwoosh.wav synth 0.5 pinknoise lowpass 1500 bend 0,900,0.35 fade q 0.1 0.5 0.2
gen rumble.wav synth 2.6 brownnoise lowpass 250 tremolo 7 30 fade h 0.3 2.6 1.4
gen roar.wav synth 2.6 pinknoise band 700 500 bend 0.5,1200,1.9 fade h 0.4 2.6 1.3
gen hiss.wav synth 2.4 whitenoise highpass 3000 bend 0.3,600,1.9 fade h 0.6 2.4 1.2
# The exhaust spits: short pops strewn through the burn, thinning as it climbs.
gen pop.wav synth 0.012 brownnoise band 900 600 fade t 0 0.012 0.011
gen spit.wav synth 0.004 whitenoise highpass 2000 fade t 0 0.004 0.0035
scatter pops.wav 1.8 160 52 pop.wav spit.wav
fx pops.wav crackle.wav pad 0 0.05 fade t 0.25 0 1.2
mix "$out" crack.wav fwoosh.wav@0.02*0.9 rumble.wav@0.1 roar.wav@0.15*0.8 hiss.wav@0.3*0.4 crackle.wav@0.3*0.9
echo -2 > level
