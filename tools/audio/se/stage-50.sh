# A basketball hit: the rubbery boing of the ball, then a smaller bounce.
# Low thumps are overdriven a little: the harmonics carry them on small speakers.
gen ball.wav synth 0.3 sine 190-150 overdrive 15 fade l 0 0.3 0.29 trim 0 0.2
gen skin.wav synth 0.03 pinknoise band 900 600 fade t 0 0.03 0.028
mix b.wav ball.wav skin.wav
mix "$out" b.wav b.wav@0.38*0.5 b.wav@0.62*0.25
