# A zip: teeth clicking past faster and higher.
gen teeth.wav synth 0.35 whitenoise highpass 2000 tremolo 70 100 bend 0,700,0.3 fade h 0.03 0.35 0.05
gen slide.wav synth 0.35 sawtooth 140-320 lowpass 2000 tremolo 70 100 fade h 0.03 0.35 0.05
mix "$out" teeth.wav slide.wav@0*0.4
