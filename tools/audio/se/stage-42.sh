# A shop bell on its spring: a little jangle of two bells that dies down.
partials a.wav 0.9 2637 6420 4150 8700
partials b.wav 0.8 3136 7380 4890
mix "$out" a.wav b.wav@0.07*0.8 a.wav@0.16*0.6 b.wav@0.24*0.4 a.wav@0.34*0.25
