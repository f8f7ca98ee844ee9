# A stage opens: an upward swish of air that lands on a bright ding.
gen air.wav synth 0.45 pinknoise band 700 500 bend 0,1400,0.36 fade h 0.3 0.45 0.15
mix "$out" air.wav "$tone"@0.3*1.6
echo 1.2 > length
