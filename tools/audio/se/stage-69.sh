# A hair dryer: a fan whine and hot air, two seconds, clicking on and off.
gen click.wav synth 0.012 whitenoise band 3000 2000 fade t 0 0.012 0.011
gen air.wav synth 2.0 whitenoise band 1800 1600 fade t 0.15 2.0 0.15
gen whine.wav synth 2.0 sawtooth 410 lowpass 2000 tremolo 90 15 fade t 0.15 2.0 0.15
mix "$out" click.wav air.wav whine.wav@0*0.35 click.wav@1.99
echo -3 > level
