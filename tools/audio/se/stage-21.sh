# One knock on wood.
# Low thumps are overdriven a little: the harmonics carry them on small speakers.
gen knuckle.wav synth 0.288 sine 240-170 overdrive 15 fade l 0 0.288 0.272 trim 0 0.18
gen panel.wav synth 0.16 sine 480-420 fade l 0 0.16 0.152 trim 0 0.1
gen rap.wav synth 0.032 pinknoise band 1800 1200 fade l 0 0.032 0.0304 trim 0 0.02
mix "$out" knuckle.wav panel.wav@0*0.6 rap.wav@0*0.7
