# Crowd cheers: a hall of hands clapping out of step, and voices that whoop up, each from its
# own note by its own amount, so they never settle into a chord.
for b in 900 1300 1800 2500; do
  gen clap$b.wav synth 0.035 whitenoise band $b $((b / 2)) fade l 0 0.035 0.033
done
scatter hands.wav 2.7 230 25 clap900.wav clap1300.wav clap1800.wav clap2500.wav
fx hands.wav applause.wav fade h 0.08 0 0.9 gain -n -6
# Choir "ah" and "oh" voices, one note each, bent up into the whoop and sagging at the end.
voices=()
i=0
for v in "52 C,  0.00 600" "53 E,  0.12 450" "52 A,  0.05 700" "53 D   0.22 380" \
         "52 G   0.08 520" "53 c   0.30 420" "52 F   0.18 650" "53 a   0.03 300" "52 B,  0.26 560"; do
  read -r prog note at cents <<<"$v"
  printf 'X:1\nM:4/4\nL:1/4\nQ:1/4=60\nK:C\n%%%%MIDI program %s\n!ff!%s3|z|\n' "$prog" "$note" > v$i.abc
  render v$i.abc v$i.st.wav
  # Each voice wavers at its own depth as it shouts.
  w=$((25 + 9 * i))
  fx v$i.st.wav v$i.wav bend 0.02,$cents,0.3 0.1,$w,0.2 0,-$((2 * w)),0.3 0,$((2 * w)),0.3 0,-$((2 * w)),0.3 0,$w,0.2 \
    bend 1.9,-$((cents / 2)),0.6 fade h 0.05 3 0.6
  voices+=(v$i.wav@$at)
  i=$((i + 1))
done
mix voices.wav "${voices[@]}"
fx voices.wav crowd.wav gain -n -3
# The roar of the room under both.
gen roar.wav synth 3 pinknoise band 700 500 tremolo 3.3 40 fade h 0.3 3 0.9 gain -n -12
mix both.wav applause.wav crowd.wav roar.wav
fx both.wav "$out" reverb 35 50 70
echo 3 > length
