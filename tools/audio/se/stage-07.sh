# Scraping and digging: three gritty strokes, each a little different.
gen s1.wav synth 0.28 brownnoise band 900 700 tremolo 38 70 bend 0,300,0.22 fade h 0.03 0.28 0.1
gen s2.wav synth 0.24 whitenoise band 1400 900 tremolo 45 80 bend 0,-300,0.18 fade h 0.03 0.24 0.1
gen chunk.wav synth 0.112 brownnoise lowpass 500 fade l 0 0.112 0.104 trim 0 0.07
mix "$out" s1.wav chunk.wav@0.27*0.7 s2.wav@0.34 chunk.wav@0.58*0.6 s1.wav@0.68*0.8 chunk.wav@0.95*0.8
