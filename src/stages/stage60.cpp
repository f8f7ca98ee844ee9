// The red team's mural has one figure left unpainted: daubed in the red paint, the hero stands
// in its outline while the boss walks by. Chalk and paint on the free wall draw a door good
// enough to walk into, which the boss sees and the drama coach adores; the coach himself
// doesn't like being disturbed.
#include "stages/skeleton.h"

namespace slip {

class Stage60Manager final : public FormBStage {
 public:
  Stage60Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 60) {
    OnTap("TapColors", [this] { PickUp(colors1, "colors1"); });
    OnTap("TapChalk", [this] { PickUp(chalk, "chalk"); });
    OnTap("TapPoint", &Stage60Manager::TapPoint);
    OnTap("TapOka", [this] { Play(OkaG()); });
    OnDrop("chalk", "drop1", [this] {
      Sound(Se::Place);
      chalk2.Show();
      ++used;
    });
    OnDrop("colors1", "drop2", [this] {
      Sound(Se::Squirt);
      Swap(buka0, buka3cl);
      Play(BossAwayCL(2, -200, 34));
    });
    OnDrop("colors1", "drop1", [this] {
      Sound(Se::Squirt);
      colors2.Show();
      ++used;
    });
  }

 private:
  // Only a door drawn in both chalk and paint is worth walking into.
  void TapPoint() {
    if (used != 2) return;
    Block(buka2go);
    Sound(Se::Thud);
    boss1.Show();
    Play(OkaGo());
  }

  Sequence OkaGo() {
    Block();
    Sound(Se::Shock);
    buka0.Hide();
    Swap(oka1, oka3);
    oka3.MoveTo({oka3.Pos().x, 70}, Seconds(1));
    co_await Wait(Seconds(2));
    Out(41, Jingle::ClearB, true);  // a triumph, for the coach
  }

  Sequence OkaG() {
    Block(buka1go);
    Sound(Se::Shock);
    Swap(oka1, oka2);
    co_await Wait(Seconds(2));
    Out(34, 2, true);
  }

  Object colors1 = Find("colors1"), colors2 = Find("colors2");           // the tin, the painted door
  Object chalk = Find("chalk"), chalk2 = Find("chalk2");                 // the sticks, the chalked door
  Object buka1go = Find("buka1go");                                      // disturbing the coach
  Object buka2go = Find("buka2go");                                      // bounced off the drawn door
  Object buka3cl = Find("buka3cl");                                      // painted into the mural
  Object oka1 = Find("oka1"), oka2 = Find("oka2"), oka3 = Find("oka3");  // reading, cross, enraptured
  int used = 0;                                                          // drawings on the free wall
};

SLIP_STAGE(Stage60Manager)

}  // namespace slip
