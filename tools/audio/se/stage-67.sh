# An electric razor: a steady buzz for a second and a half that hums as it touches the face.
gen buzz.wav synth 1.5 square 118 lowpass 4000 tremolo 5 20 fade t 0.03 1.5 0.08
gen hum.wav synth 1.5 sawtooth 236 band 1800 900 fade t 0.03 1.5 0.08
gen hair.wav synth 1.5 whitenoise highpass 4000 tremolo 118 60 fade h 0.3 1.5 0.3
mix "$out" buzz.wav hum.wav@0*0.5 hair.wav@0*0.3
echo -3 > level
