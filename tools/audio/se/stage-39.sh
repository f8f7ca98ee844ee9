# A puff of smoke: a soft "poof" that blooms and thins out.
gen poof.wav synth 0.9 pinknoise lowpass 1400 fade l 0.01 0.9 0.85 trim 0 0.55
gen body.wav synth 0.3 brownnoise lowpass 400 fade h 0.01 0.3 0.25
mix "$out" poof.wav body.wav@0*0.8
