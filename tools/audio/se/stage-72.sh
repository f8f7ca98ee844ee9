# Sawing: three strokes in a second and a half, push and pull, teeth biting.
gen push.wav synth 0.45 whitenoise band 2800 1800 tremolo 65 90 fade h 0.1 0.45 0.15
gen pull.wav synth 0.45 whitenoise band 2300 1500 tremolo 55 90 fade h 0.1 0.45 0.15
gen body.wav synth 0.45 pinknoise band 700 400 tremolo 65 80 fade h 0.1 0.45 0.15
mix stroke.wav push.wav body.wav@0*0.5
mix back.wav pull.wav body.wav@0*0.4
mix "$out" stroke.wav back.wav@0.5 stroke.wav@1.0
