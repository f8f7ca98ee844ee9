# A coffin creaks: a slow ratchet of wood on its hinge, speeding up as the lid swings, then
# dragging to a stop. The ratchet is a pulse train far below pitch, rung through wood resonances.
gen open.wav synth 0.7 square 11-28 fade h 0.05 0.7 0
gen close.wav synth 0.55 square 28-9 fade h 0 0.55 0.2
cat_ pulses.wav open.wav close.wav
fx pulses.wav creak.wav gain -10 highpass 300 equalizer 950 4q 14 equalizer 1700 5q 10 equalizer 2600 6q 6 tremolo 4 30
gen groan.wav synth 1.25 sawtooth 61-75 band 500 300 fade h 0.3 1.25 0.3
mix "$out" creak.wav groan.wav@0*0.25
