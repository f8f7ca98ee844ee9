# Scraping and digging: the spade grates into gravel, stops with a thunk, and the spadeful is
# tossed off in a patter of falling earth. Twice, the second stroke a little harder.
# The grate is stick-slip: a dense run of tiny ticks, rung through the blade's resonances.
gen tick.wav synth 0.002 whitenoise fade t 0 0.002 0.0018
scatter ticks.wav 0.2 170 7 tick.wav
fx ticks.wav ring.wav sinc 400-6000 band 1250 70 band 2900 120 gain -n -6
fx ticks.wav rasp.wav band 2200 1600 gain -n -6
gen grit.wav synth 0.004 brownnoise band 1500 900 fade t 0 0.004 0.0035
mix blade.wav ring.wav rasp.wav grit.wav@0.01
fx blade.wav scrape.wav fade q 0.03 0.2 0.06
gen push.wav synth 0.22 brownnoise lowpass 500 fade h 0.04 0.22 0.08
gen thunk.wav synth 0.18 sine 120-70 overdrive 15 fade l 0 0.18 0.17 trim 0 0.11
gen clod.wav synth 0.03 brownnoise band 700 500 fade t 0 0.03 0.028
gen pebble.wav synth 0.012 whitenoise band 2500 1500 fade t 0 0.012 0.011
scatter earth.wav 0.3 28 70 clod.wav pebble.wav pebble.wav
fx earth.wav fall.wav pad 0 0.1 fade t 0.02 0 0.28 gain -n -4
mix stroke.wav scrape.wav@0*1.6 push.wav@0*0.6 thunk.wav@0.19*0.8 fall.wav@0.3*0.6
mix "$out" stroke.wav@0*0.8 stroke.wav@0.62
