# A key in a lock: it slides in over the pins, turns, and the bolt clacks over.
gen pin.wav synth 0.02 whitenoise band 4500 2500 fade t 0 0.02 0.019
partials tick.wav 0.06 3100 5200
gen slide.wav synth 0.25 whitenoise band 5000 2000 tremolo 50 80 fade h 0.02 0.25 0.05
partials bolt.wav 0.18 900 1900 3200
gen clack.wav synth 0.04 brownnoise lowpass 1200 fade t 0 0.04 0.035
mix "$out" slide.wav@0*0.5 tick.wav@0.04 tick.wav@0.1 tick.wav@0.17 pin.wav@0.35 tick.wav@0.37 bolt.wav@0.55 clack.wav@0.55
