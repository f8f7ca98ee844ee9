# Knocked out: a big temple bell struck once, its hum beating slowly as it fades.
partials strike.wav 1.6 196.6 246 294.7 411 531 683
gen hum.wav synth 3.2 sine 98 fade h 0.005 3.2 3.1
gen beat.wav synth 3.2 sine 99.2 fade h 0.005 3.2 3.1
gen mallet.wav synth 0.06 brownnoise lowpass 500 fade t 0 0.06 0.058
mix "$out" strike.wav hum.wav@0*0.6 beat.wav@0*0.5 mallet.wav@0*0.3
