// The assembly hall on the day of the play. The wig from the make-up table and the dress from the
// rail make the leading lady's costume; standing in her spot on stage in it, the hero is the star
// the boss walks past. The leading man's suit only dresses him as himself, and knocking on the
// stage just calls the boss over.
#include "stages/skeleton.h"

namespace slip {

class Stage80Manager final : public FormBStage {
 public:
  Stage80Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 80) {
    // The table and the rail are the wardrobe's: each tap hands out another.
    OnTap("TapHair", [this] {
      Give("hair2");
      Gather(costume, "hair2");
    });
    OnTap("TapDress", [this] {
      Give("dress");
      Gather(costume, "dress");
    });
    OnTap("TapMan", [this] { Give("man"); });
    OnTap("TapStage", [this] {
      Sound(Se::Place);
      Play(BossStopGO(2, -200, 1));
    });
    OnDrop("man", "drop1", [this] {
      Swap(buka0, buka2);
      Play(BossStopGO(2, -200, 50));
      Sound(Se::Shock);
    });
    OnDrop("dressset", "drop1", [this] {
      Sound(Se::Smack);
      Swap(buka0, buka3);
      Play(BossAwayCL(2, -200, 44));
    });
  }

 private:
  Object buka2 = Find("buka2");  // in the leading man's suit, on the spot
  Object buka3 = Find("buka3");  // the leading lady, on the spot
  Recipe costume{{"hair2", "dress"}, "dressset"};
};

SLIP_STAGE(Stage80Manager)

}  // namespace slip
