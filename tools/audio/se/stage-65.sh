# Snow crunches: three steps packing the snow down.
gen crunch.wav synth 0.22 whitenoise band 2500 2000 tremolo 55 95 tremolo 17 60 fade h 0.02 0.22 0.15
gen pack.wav synth 0.1 brownnoise lowpass 700 fade h 0.01 0.1 0.08
mix step.wav crunch.wav pack.wav@0*0.6
mix "$out" step.wav step.wav@0.38*0.85 step.wav@0.78*0.9
