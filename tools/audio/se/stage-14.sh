# A splash: a wet burst of spray with drops bubbling up after it.
gen spray.wav synth 1.12 whitenoise band 2500 2000 fade l 0.005 1.12 1.088 trim 0 0.7
gen slap.wav synth 0.192 brownnoise lowpass 900 fade l 0 0.192 0.176 trim 0 0.12
gen d1.wav synth 0.05 sine 700-1600 fade q 0 0.05 0.04
gen d2.wav synth 0.04 sine 900-2100 fade q 0 0.04 0.03
gen d3.wav synth 0.05 sine 600-1400 fade q 0 0.05 0.04
mix "$out" slap.wav spray.wav d1.wav@0.18*0.5 d2.wav@0.27*0.45 d3.wav@0.36*0.4 d2.wav@0.5*0.3 d1.wav@0.6*0.25
