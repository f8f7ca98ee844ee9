// The shovel opens the cracked ground, a bucket from the tap floods the hole, and the hero lies
// at the bottom breathing through a bamboo stick while the boss walks past. In the dry hole he
// is plain to see, and the tap opened by hand soaks him in front of the boss.
#include "stages/skeleton.h"

namespace slip {

class Stage37Manager final : public FormAStage {
 public:
  Stage37Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 37) {
    OnTap("Tap_Shovel", [this] { PickUp(shovel, "shovel"); });
    OnTap("Tap_Bamboostick", [this] { PickUp(bamboostick, "bamboostick"); });
    OnTap("Tap_Bucket3", [this] { PickUp(bucket3, "bucket3"); });
    OnTap("Tap_Suido", &Stage37Manager::Tap_Suido);
    OnTap("Tap_Hole3", &Stage37Manager::Tap_Hole3);
    // No flags: each hole is a target only while it is shown, so the steps keep their order.
    OnDrop("shovel", "drop1", [this] {
      Swap(crack1, hole3);
      Sound(Se::Dig);
    });
    OnDrop("bucket3", "drop2", [this] { Give("bucket4"); });
    OnDrop("bucket4", "drop3", [this] {
      Swap(hole3, hole5);
      Sound(Se::Splash);
    });
    OnDrop("bamboostick", "drop4", &Stage37Manager::BamboostickToHole5);
  }

 private:
  void BamboostickToHole5() {
    Block();
    buka0.Hide();
    Swap(hole5, hole6);
    Sound(Se::Hop);
    Play(BossAway(Passing{.to = {850, boss1.Pos().y}}, [this] { Clear(21, Jingle::Sting); }));
  }

  void Tap_Hole3() {
    Block();
    buka0.Hide();
    Swap(hole3, hole4);
    Sound(Se::Place);
    boss1.Show();
    Play(BossStop(Catch{.to = {350, boss1.Pos().y}, .catcher = boss2}, [this] { Out(1); }));
  }

  void Tap_Suido() {
    Block(buka6);
    water2.Show();
    Sound(Se::Jet);
    Play(OutFlow());
  }

  Sequence OutFlow() {
    boss9.MoveXTo(-600, Seconds(1));
    co_await Wait(Seconds(1));
    Swap(buka6, buka7);
    Sound(Se::Shock);
    co_await Wait(Seconds(1));
    Out(1);
  }

  Object buka6 = Find("buka6");  // turning the tap
  Object buka7 = Find("buka7");  // soaked
  Object boss2 = Find("boss2");
  Object boss9 = Find("boss9");  // come to see who is wasting water
  Object shovel = Find("shovel");
  Object bamboostick = Find("bamboostick");
  Object bucket3 = Find("bucket3");
  Object water2 = Find("water2");
  Object crack1 = Find("crack1");
  Object hole3 = Find("hole3");  // dug, dry
  Object hole4 = Find("hole4");  // the hero standing in the dry hole
  Object hole5 = Find("hole5");  // full of water
  Object hole6 = Find("hole6");  // the hero under the water, the stick up
};

SLIP_STAGE(Stage37Manager)

}  // namespace slip
