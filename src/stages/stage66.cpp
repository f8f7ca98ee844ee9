// The front courtyard, the founder's statue away for cleaning. A tin of gold paint at the empty
// plinth makes the hero a golden statue that the boss walks past. The shovel only digs a hole; the
// bare plinth, or a word with Kou, gets him caught.
#include "stages/skeleton.h"

namespace slip {

class Stage66Manager final : public FormBStage {
 public:
  Stage66Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 66) {
    OnTap("TapPaint", [this] { PickUp(paint, "goldPaint"); });
    OnTap("TapShovel", [this] { PickUp(shovel, "shovel"); });
    OnTap("TapPoint", [this] {
      Swap(buka0, buka2go);
      Play(BossStopGO(1, -200));
    });
    OnTap("TapKou", [this] {
      Swap(buka0, buka1go);
      Play(BossStopGO(2, -200));
      Sound(Se::Place);
    });
    OnDrop("shovel", "drop1", [this] {
      Swap(hole1, hole2);
      Sound(Se::Dig);
    });
    OnDrop("goldPaint", "drop2", [this] {
      Swap(buka0, buka3cl);
      Play(BossAwayCL(1, -200, 38));
      Sound(Se::Squirt);
    });
  }

 private:
  Object shovel = Find("shovel");
  Object paint = Find("paint");
  Object hole1 = Find("hole1"), hole2 = Find("hole2");  // the bare patch, dug
  Object buka1go = Find("buka1go");                     // buttonholing Kou
  Object buka2go = Find("buka2go");                     // posing on the plinth, unpainted
  Object buka3cl = Find("buka3cl");                     // gilded from head to foot
};

SLIP_STAGE(Stage66Manager)

}  // namespace slip
