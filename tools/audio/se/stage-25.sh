# Crowd cheers: many hands clapping at their own rates under the voices.
gen c1.wav synth 2.2 whitenoise band 1800 1200 tremolo 9 95 fade h 0.2 2.2 0.8
gen c2.wav synth 2.2 whitenoise band 2600 1500 tremolo 11.3 95 fade h 0.3 2.2 0.8
gen c3.wav synth 2.2 whitenoise band 1300 800 tremolo 7.7 95 fade h 0.25 2.2 0.8
gen c4.wav synth 2.2 pinknoise band 3300 1500 tremolo 13.1 90 fade h 0.35 2.2 0.8
mix hands.wav c1.wav c2.wav c3.wav c4.wav
mix "$out" "$tone" hands.wav@0.05*0.9
echo 3 > length
