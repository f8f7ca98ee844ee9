# Snow crunches: three steps packing the snow down, each a dense burst of tiny cracking
# crystals over the soft thump of the foot.
gen crystal.wav synth 0.003 whitenoise band 3000 2000 fade t 0 0.003 0.0028
gen grain.wav synth 0.006 whitenoise band 1500 900 fade t 0 0.006 0.0055
gen pack.wav synth 0.1 brownnoise lowpass 700 fade h 0.01 0.1 0.08
for s in 1 2 3; do
  scatter c$s.wav 0.18 50 $((65 + s)) crystal.wav crystal.wav grain.wav
  fx c$s.wav crunch$s.wav pad 0 0.02 fade h 0.02 0 0.12
  mix step$s.wav crunch$s.wav pack.wav@0*0.5
done
mix "$out" step1.wav step2.wav@0.38*0.85 step3.wav@0.78*0.9
