# A coin: a bright two-step chime.
gen a.wav synth 0.07 square 988 fade t 0 0.07 0.01
gen b.wav synth 0.35 square 1319 fade t 0 0.35 0.33
gen ring.wav synth 0.672 sine 2637 fade l 0 0.672 0.64 trim 0 0.42
cat_ steps.wav a.wav b.wav
mix "$out" steps.wav ring.wav@0.07*0.3
echo -3 > level
