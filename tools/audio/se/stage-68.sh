# Ice breaks: cracks running through it and glassy shards tinkling down.
gen crack.wav synth 0.06 whitenoise highpass 1500 fade l 0 0.06 0.058 trim 0 0.04
gen groan.wav synth 0.3 sawtooth 80-50 band 600 300 fade l 0 0.3 0.29 trim 0 0.2
partials s1.wav 0.25 3520 7900
partials s2.wav 0.2 4186 9100
partials s3.wav 0.22 2960 6700
mix "$out" crack.wav groan.wav@0*0.6 crack.wav@0.09*0.8 crack.wav@0.14*0.6 s1.wav@0.2*0.5 s2.wav@0.3*0.45 s3.wav@0.38*0.4 s1.wav@0.5*0.3 s2.wav@0.6*0.25
