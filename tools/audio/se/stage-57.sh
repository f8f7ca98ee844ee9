# A vacuum cleaner: the motor spins up to a whining roar, sucks, and winds down.
gen motor.wav synth 2.2 sawtooth 160 lowpass 2500 bend 0,900,0.5 bend 1.6,-900,2.0 tremolo 50 20 fade h 0.1 2.2 0.3
gen air.wav synth 2.2 whitenoise band 2500 2000 bend 0,500,0.5 bend 1.6,-500,2.0 fade h 0.3 2.2 0.4
mix "$out" motor.wav air.wav@0*0.9
echo -3 > level
