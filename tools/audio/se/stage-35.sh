# The game's own blips ride on the tune: a jump, a pickup, a jump, a hit.
gen jump.wav synth 0.12 square 400-900 fade t 0 0.12 0.05
gen pick.wav synth 0.1 square 1320 fade t 0 0.1 0.03
gen hit.wav synth 0.15 square 300-90 fade t 0 0.15 0.08
mix blips.wav jump.wav@0.8 pick.wav@1.7 jump.wav@3.3 pick.wav@4.1 hit.wav@5.2 jump.wav@6.1 pick.wav@6.5
mix both.wav "$tone" blips.wav@0*0.25
fx both.wav "$out" trim 0 8 fade t 0 8 0.3
