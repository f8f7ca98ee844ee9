# Smoke billows: a deep soft roll of air that swells and hangs.
gen roll.wav synth 1.8 brownnoise lowpass 500 tremolo 2.5 40 fade h 0.5 1.8 0.9
gen wisp.wav synth 1.8 pinknoise band 1200 800 tremolo 1.7 60 fade h 0.7 1.8 0.9
mix "$out" roll.wav wisp.wav@0*0.4
