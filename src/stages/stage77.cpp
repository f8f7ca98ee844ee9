// Behind the school the two yans squat by the back door. In a gang coat, with the bread they send
// their juniors for, the hero squats among them and the boss walks on by.
#include "stages/skeleton.h"

namespace slip {

class Stage77Manager final : public FormBStage {
 public:
  Stage77Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 77) {
    // The tray and the coat stay where they are, for another go.
    OnTap("TapBread", [this] {
      Give("bread");
      Gather(yanSet, "bread");
    });
    OnTap("TapYan", [this] {
      Give("yanOutfit");
      Gather(yanSet, "yanOutfit");
    });
    OnTap("TapYanPoint", [this] {
      Play(Yan());
      Sound(Se::Place);
    });
    OnTap("TapDoor", [this] { Play(Otsu()); });
    OnDrop("yanSet", "drop1", [this] {
      Sound(Se::Disguise);
      Swap(buka0, buka4);
      Play(BossAwayCL(2, -300, 56));
    });
  }

 private:
  Sequence Yan() {
    Block();
    Swap(yanC1, yanC2);
    Swap(yanD1, yanD2);
    Sound(Se::Shock);
    co_await Wait(Seconds(2));
    Out(49, 2, true);
  }

  // The back door: the boss is on the other side of it.
  Sequence Otsu() {
    Block();
    Sound(Se::Slide);
    co_await Wait(Seconds(1));
    Swap(buka1, buka2);
    Sound(Se::Caught);
    co_await Wait(Seconds(2));
    Out(1, 2, true);
  }

  Object buka1 = Find("buka1");                         // a hand on the door
  Object buka2 = Find("buka2");                         // the door open, the boss in it
  Object buka4 = Find("buka4");                         // squatting with the gang, in their coat
  Object yanC1 = Find("yanC1"), yanC2 = Find("yanC2");  // lounging, glaring
  Object yanD1 = Find("yanD1"), yanD2 = Find("yanD2");  // lounging, glaring
  Recipe yanSet{{"bread", "yanOutfit"}, "yanSet"};
};

SLIP_STAGE(Stage77Manager)

}  // namespace slip
