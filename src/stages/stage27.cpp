// Roadworks behind the school: dig through the cracked asphalt, sit in the hole and put a traffic
// cone over it; the boss walks past one more cone. The open hole hides nothing, and treading in
// the fresh concrete brings the gorilla.
#include "stages/skeleton.h"

namespace slip {

class Stage27Manager final : public FormAStage {
 public:
  Stage27Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 27) {
    OnTap("Tap_Shovel", [this] { PickUp(shovel, "shovel"); });
    OnTap("Tap_Cone1", [this] { PickUp(cone1, "cone1"); });
    OnTap("Tap_Hole3", &Stage27Manager::TapHole3);
    OnTap("Tap_EventPoint", &Stage27Manager::TapEventPoint);
    // The hole, and with it the cone's target, exists only once the shovel has been used.
    OnDrop("shovel", "drop1", [this] {
      Swap(crack1, hole3);
      Sound(Se::Dig);
    });
    OnDrop("cone1", "drop2", &Stage27Manager::ConeToHole);
  }

 private:
  void ConeToHole() {
    Block(cone2);
    hole3.Hide();
    Sound(Se::Place);
    Play(BossAway({.to = {870, boss1.Pos().y}}, [this] { Clear(1); }));
  }

  void TapHole3() {
    Block(hole4);
    hole3.Hide();
    Sound(Se::Place);
    boss1.Show().SetPos({-250, -88});
    Catch c{.to = {250, -88}, .walk = Seconds(1), .wait = Seconds(1.5), .catcher = boss2};
    Play(BossStop(c, [this] { Out(1); }));
  }

  void TapEventPoint() {
    Block(buka63);
    Sound(Se::Place);
    gori1.MoveXTo(-540, Seconds(1));
    After(Seconds(1.5), [this] { Out(8); });
  }

  Object buka63 = Find("buka63");  // in the fresh concrete
  Object boss2 = Find("boss2");
  Object gori1 = Find("gori1");  // waiting beyond the left edge
  Object crack1 = Find("crack1");
  Object hole3 = Find("hole3");
  Object hole4 = Find("hole4");  // the hero in the open hole
  Object shovel = Find("shovel");
  Object cone1 = Find("cone1");
  Object cone2 = Find("cone2");  // over the hole, the hero under it
};

SLIP_STAGE(Stage27Manager)

}  // namespace slip
