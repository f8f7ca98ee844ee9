# A thing put in place: a small wooden tock and its soft landing.
# Low thumps are overdriven a little: the harmonics carry them on small speakers.
gen knock.wav synth 0.12 sine 520-380 fade q 0 0.12 0.11
gen body.wav synth 0.16 sine 180-130 overdrive 15 fade q 0 0.16 0.15
gen click.wav synth 0.008 whitenoise band 3000 2000 fade t 0 0.008 0.007
mix "$out" knock.wav body.wav@0*0.8 click.wav@0*0.5
