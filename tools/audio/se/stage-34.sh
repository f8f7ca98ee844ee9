# Flying off: a long rush of air that falls away as it goes, with a whistle dropping behind.
gen rush.wav synth 1.1 pinknoise band 900 700 bend 0.1,-1000,0.9 fade h 0.08 1.1 0.8
gen whistle.wav synth 1.0 sine 1800-500 fade h 0.05 1.0 0.7
mix "$out" rush.wav whistle.wav@0.05*0.35
