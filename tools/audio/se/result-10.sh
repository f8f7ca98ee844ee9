# An updraft of air carries the tune.
gen air.wav synth 1.6 pinknoise band 900 600 bend 0.1,1200,1.3 fade h 0.4 1.6 0.8
mix "$out" "$tone" air.wav@0*0.35
echo 2.8 > length
