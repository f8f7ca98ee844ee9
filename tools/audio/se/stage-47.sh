# Slip and tumble: a squeak of a shoe, a whoop of air, then bump, bump, thud.
# Low thumps are overdriven a little: the harmonics carry them on small speakers.
gen squeak.wav synth 0.13 sine 900-2300 fade q 0.005 0.13 0.05
gen air.wav synth 0.3 pinknoise band 900 600 bend 0,-700,0.25 fade h 0.05 0.3 0.2
gen bump.wav synth 0.2 sine 150-60 overdrive 15 fade l 0 0.2 0.19 trim 0 0.13
gen thud.wav synth 0.35 sine 120-40 overdrive 15 fade l 0 0.35 0.34 trim 0 0.24
gen slap.wav synth 0.05 pinknoise lowpass 1500 fade l 0 0.05 0.045
mix "$out" squeak.wav air.wav@0.1*0.7 bump.wav@0.4*0.7 slap.wav@0.4*0.4 bump.wav@0.58*0.8 thud.wav@0.8 slap.wav@0.8*0.6
