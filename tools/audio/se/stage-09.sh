# Cloth or paper swish: a quick hiss that swells and falls.
gen a.wav synth 0.3 pinknoise highpass 1800 lowpass 8000 bend 0,500,0.22 fade h 0.12 0.3 0.17
gen b.wav synth 0.2 whitenoise band 4500 3000 fade h 0.08 0.2 0.12
mix "$out" a.wav b.wav@0.06*0.4
