# A tomato splat: a wet slap that squelches and drips.
# Low thumps are overdriven a little: the harmonics carry them on small speakers.
gen splat.wav synth 0.3 pinknoise lowpass 2200 tremolo 35 60 bend 0,-600,0.25 fade l 0 0.3 0.29 trim 0 0.2
gen meat.wav synth 0.15 sine 200-70 overdrive 15 fade l 0 0.15 0.14
gen drip.wav synth 0.05 sine 600-1500 fade q 0 0.05 0.04
mix "$out" splat.wav meat.wav@0*0.6 drip.wav@0.3*0.3 drip.wav@0.45*0.2
