# Camera shutter: the mirror's clack, a whir of the blind, the second clack.
gen c1.wav synth 0.0288 whitenoise band 4000 3000 fade l 0 0.0288 0.0272 trim 0 0.018
gen c2.wav synth 0.04 whitenoise band 2500 2000 fade l 0 0.04 0.0384 trim 0 0.025
gen body.wav synth 0.048 sine 1200-700 fade l 0 0.048 0.0464 trim 0 0.03
gen whir.wav synth 0.07 whitenoise band 6000 2000 tremolo 120 60 fade h 0.02 0.07 0.04
mix "$out" c1.wav body.wav@0*0.5 whir.wav@0.015*0.3 c2.wav@0.085 body.wav@0.085*0.6
