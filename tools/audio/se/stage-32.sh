# A thought bubble: three soft bubbles, each higher.
gen b1.wav synth 0.09 sine 500-800 fade q 0.01 0.09 0.06
gen b2.wav synth 0.09 sine 700-1100 fade q 0.01 0.09 0.06
gen b3.wav synth 0.14 sine 950-1500 fade q 0.01 0.14 0.1
mix "$out" b1.wav b2.wav@0.11 b3.wav@0.22
