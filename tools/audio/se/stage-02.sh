# Dashing off: scurrying wood taps, then a falling whistle that races away on a swish.
gen tap.wav synth 0.035 sine 900-500 fade t 0 0.035 0.03
gen tap2.wav synth 0.035 sine 1100-620 fade t 0 0.035 0.03
gen whistle.wav synth 0.45 sine 2200-700 fade q 0.02 0.45 0.3
gen air.wav synth 0.55 pinknoise band 1200 900 bend 0.05,-900,0.4 fade h 0.05 0.55 0.4
mix "$out" tap.wav tap2.wav@0.06 tap.wav@0.12 tap2.wav@0.18 whistle.wav@0.22*0.6 air.wav@0.2*0.9
