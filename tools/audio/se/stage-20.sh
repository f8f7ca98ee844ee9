# A coffin creaks: a slow ratchet of wood on its hinge, dragging upward and stopping short.
gen creak.wav synth 1.3 square 22-48 band 1100 500 bend 0.1,400,0.9 tremolo 3 50 fade h 0.1 1.3 0.2
gen groan.wav synth 1.3 sawtooth 61-75 band 500 300 fade h 0.3 1.3 0.3
mix "$out" creak.wav groan.wav@0*0.5
