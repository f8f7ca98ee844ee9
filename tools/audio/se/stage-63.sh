# A lighter: the wheel rasps on the flint, a spark, and the little flame catches.
gen wheel.wav synth 0.1 whitenoise band 3500 2000 tremolo 80 90 fade h 0.01 0.1 0.02
gen spark.wav synth 0.015 whitenoise highpass 5000 fade t 0 0.015 0.014
gen flame.wav synth 0.8 pinknoise band 1200 900 fade h 0.05 0.8 0.5
gen catch.wav synth 0.15 brownnoise lowpass 600 fade h 0.01 0.15 0.13
mix "$out" wheel.wav spark.wav@0.09 catch.wav@0.11*0.7 flame.wav@0.11*0.5
