// The baseball ground. Ota has the fan to himself, sitting on the catcher's gear; turned round,
// the fan cools the ball boy and Ota follows it, and the gear is free. Masked and padded, the
// hero is just the catcher squatting at home plate; bare-faced there he is plainly the hero.
#include "stages/skeleton.h"

namespace slip {

class Stage29Manager final : public FormAStage {
 public:
  Stage29Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 29) {
    OnTap("Tap_Fan", &Stage29Manager::Tap_Fan);
    OnTap("Tap_Catcher", [this] { PickUp(catcher, "catcher"); });
    OnTap("Tap_Homebase", &Stage29Manager::Tap_Homebase);
    OnDrop("catcher", "drop1", &Stage29Manager::CatcherToHomebase);
  }

 private:
  // Mirrored where it stands, the fan blows the other way.
  void Tap_Fan() {
    if (changeFanDire) return;
    fan.SetScale({-1, 1});
    Sound(Se::Place);
    Swap(ballboyB1, ballboyB2);
    catcher.Show();
    Swap(ota3, ota2);
    changeFanDire = true;
  }

  void Tap_Homebase() {
    Block(buka63);
    boss1.Show();
    Sound(Se::Place);
    Play(BossStop({.to = {-400, boss1.Pos().y}, .catcher = boss2}, [this] { Out(1); }));
  }

  void CatcherToHomebase() {
    Block(buka64);
    Sound(Se::Place);
    Play(BossAway({.to = {100, boss1.Pos().y}, .pose = buka64}, [this] { Clear(13); }));
  }

  Object buka63 = Find("buka63");  // squatting at the plate bare-faced
  Object buka64 = Find("buka64");  // squatting as the masked catcher
  Object boss2 = Find("boss2");
  Object ota2 = Find("ota2"), ota3 = Find("ota3");  // in the breeze after, and before the fan turns
  Object ballboyB1 = Find("ballboyB1"), ballboyB2 = Find("ballboyB2");
  Object catcher = Find("catcher");
  Object fan = Find("fan");
  bool changeFanDire = false;
};

SLIP_STAGE(Stage29Manager)

}  // namespace slip
