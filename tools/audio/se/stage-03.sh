# The hit gets a rising zing on top, the way a startled cat goes up.
gen zing.wav synth 0.35 sine 900-2600 fade q 0.01 0.35 0.2
mix "$out" "$tone" zing.wav@0*0.35
