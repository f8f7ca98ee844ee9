# A yelp of fright, a squeaky "eep!": a sharp gasp, the voice leaping up an octave and
# trembling there with fear, then cracking down and off.
# One steady voice bent through the whole contour, so the pitch moves without a seam.
# Two sawtooths a hair apart and a fast flutter give the rasp of a real throat.
gen saw1.wav synth 0.4 sawtooth 520
gen saw2.wav synth 0.4 sawtooth 526
mix pair.wav saw1.wav saw2.wav@0*0.6
fx pair.wav glottis.wav tremolo 31 25
# Up 1150 cents in 45 ms, a 9 Hz shake of about half a semitone, then a drop of 800 cents.
fx glottis.wav contour.wav gain -3 bend -f 50 -o 16 0.01,1150,0.045 0.005,50,0.028 0,-100,0.055 0,100,0.055 0,-50,0.028 0,-800,0.08
# Breath rides along with the voice, so it does not sound like a whistle.
gen breath.wav synth 0.4 whitenoise band 3000 2500 gain -26
mix raw.wav contour.wav breath.wav
# The "ee" vowel: high second and third formants, the chest left out.
fx raw.wav voice.wav gain -10 highpass 380 equalizer 2900 1.4q 10 equalizer 3700 2q 6 lowpass 5500 overdrive 6 \
  fade q 0.008 0.34 0.06
gen gasp.wav synth 0.06 pinknoise band 2400 1600 bend 0,400,0.06 fade q 0.02 0.06 0.012 gain -6
mix "$out" gasp.wav voice.wav@0.045
