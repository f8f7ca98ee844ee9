# Knocked out: a big temple bell struck once, its hum beating slowly as it fades.
# Pitched high enough that a phone speaker still carries the hum.
partials strike.wav 2.6 392 493 589 822 1062 1366 1811
gen hum.wav synth 3.2 sine 196 fade h 0.005 3.2 3.1
gen beat.wav synth 3.2 sine 197.4 fade h 0.005 3.2 3.1
gen mallet.wav synth 0.06 brownnoise lowpass 700 fade t 0 0.06 0.058
mix "$out" strike.wav hum.wav@0*0.45 beat.wav@0*0.4 mallet.wav@0*0.3
