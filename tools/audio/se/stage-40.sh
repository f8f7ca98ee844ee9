# A gust, zipping away: air rushes past and climbs off out of sight.
gen gust.wav synth 0.7 pinknoise band 800 600 bend 0.05,1500,0.55 fade h 0.15 0.7 0.45
gen whistle.wav synth 0.6 sine 600-2400 fade h 0.1 0.6 0.4
mix "$out" gust.wav whistle.wav@0.05*0.25
