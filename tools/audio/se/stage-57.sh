# A vacuum cleaner: the switch clicks, the fan spins up from a growl to a whining roar, the
# pitch jumps as the nozzle sucks against something and crumbs rattle up the hose, then it
# winds down. Every layer follows one speed curve, since one motor drives them all.
speed="bend -f 50 0.05,1600,0.5 0.55,300,0.12 0.2,-300,0.1 0.05,-1800,0.55"
gen body.wav synth 2.3 sawtooth 55 lowpass 900 tremolo 25 30
gen blade.wav synth 2.3 sine 330
gen blade2.wav synth 2.3 sine 760
gen blade3.wav synth 2.3 sawtooth 165 band 1400 600
mix fan.wav body.wav blade.wav@0*0.5 blade2.wav@0*0.35 blade3.wav@0*0.6
fx fan.wav motor.wav gain -4 $speed fade t 0.02 2.3 0.8
# The air: a hiss that opens up as the fan comes to speed and narrows while it is blocked.
gen air.wav synth 2.3 whitenoise highpass 300 lowpass 5000 fade t 0.55 2.3 0.7
fx air.wav rush.wav gain -4 $speed
gen crumb.wav synth 0.006 whitenoise band 3500 2000 fade t 0 0.006 0.005
scatter crumbs.wav 0.35 45 57 crumb.wav
gen click.wav synth 0.012 whitenoise band 3000 2000 fade t 0 0.012 0.011
mix "$out" click.wav motor.wav rush.wav@0*0.8 crumbs.wav@1.1*0.5
echo -3 > level
