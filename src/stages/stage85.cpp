// The string ensemble in the music room: a bow and an arrow, held like a violin and its bow,
// make one more player the boss walks past. Ota's guitar stands out, and so does the empty chair.
#include "stages/skeleton.h"

namespace slip {

class Stage85Manager final : public FormBStage {
 public:
  Stage85Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 85) {
    // Each tap hands its item out again; whether the bow and the arrow go is scene data.
    OnTap("TapOta", [this] { Give("guitar"); });
    OnTap("TapBow", [this] {
      Give("bow");
      Gather(bowarrow, "bow");
    });
    OnTap("TapArrow", [this] {
      Give("arrow");
      Gather(bowarrow, "arrow");
    });
    OnTap("TapChair", [this] {
      Sound(Se::Smack);
      Play(BossStopGO(2, -200));
    });
    OnDrop("guitar", "drop1", [this] {
      Swap(buka0, buka2);
      Play(BossStopGO(2, -200));
      Sound(Se::Shock);
    });
    OnDrop("bowarrow", "drop1", [this] {
      Swap(buka0, buka3);
      Play(BossAwayCL(2, -200, 46));
      Sound(Se::Violin);
    });
  }

 private:
  Object buka2 = Find("buka2");  // strumming the guitar, out of place
  Object buka3 = Find("buka3");  // fiddling on the bow and arrow
  Recipe bowarrow{{"bow", "arrow"}, "bowarrow"};
};

SLIP_STAGE(Stage85Manager)

}  // namespace slip
