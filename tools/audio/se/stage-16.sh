# An electric zap: a harsh mains buzz that jitters, with a spark snapping down through it.
gen buzz.wav synth 0.55 square 95 tremolo 31 90 overdrive 20 fade t 0.005 0.55 0.1
gen spark.wav synth 0.3 sawtooth 3000-200 fade t 0 0.3 0.05
gen crackle.wav synth 0.55 whitenoise highpass 3000 tremolo 47 100 fade t 0 0.55 0.1
mix "$out" buzz.wav spark.wav@0*0.5 crackle.wav@0*0.6
echo -2 > level
