# A starter's pistol: a sharp crack with a bang and the yard echoing back.
# Low thumps are overdriven a little: the harmonics carry them on small speakers.
gen crack.wav synth 0.64 whitenoise fade l 0 0.64 0.624 trim 0 0.4
gen bang.wav synth 0.48 sine 120-40 overdrive 15 fade l 0 0.48 0.464 trim 0 0.3
mix shot.wav crack.wav bang.wav@0*0.8
fx shot.wav "$out" pad 0 0.6 reverb 40 50 60 echo 0.8 0.6 140 0.25
echo -3 > level
