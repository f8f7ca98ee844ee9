# Camera shutter: the mirror's clack, a whir of the blind, the second clack.
gen c1.wav synth 0.018 whitenoise band 4000 3000 fade l 0 0.018 0.017
gen c2.wav synth 0.025 whitenoise band 2500 2000 fade l 0 0.025 0.024
gen body.wav synth 0.03 sine 1200-700 fade l 0 0.03 0.029
gen whir.wav synth 0.07 whitenoise band 6000 2000 tremolo 120 60 fade h 0.02 0.07 0.04
mix "$out" c1.wav body.wav@0*0.5 whir.wav@0.015*0.3 c2.wav@0.085 body.wav@0.085*0.6
