// The back corridor by the goods entrance: curled up in the bin under a playing music box, the
// hero is only a tune to the boss, who strolls by while Otsu walks off the other way. Ducking
// behind the bin fools nobody, and the store-room door has the gorilla behind it.
#include "stages/skeleton.h"

namespace slip {

class Stage97Manager final : public FormBStage {
 public:
  Stage97Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 97) {
    OnTap("TapBox", [this] { Give("musicbox"); });
    OnTap("TapDoor", [this] {
      buka0.Hide();
      Play(Door());
    });
    OnTap("TapTr", [this] {
      Sound(Se::Place);
      Swap(buka0, buka3);
      Play(BossStopGO(1, -200));
    });
    OnDrop("musicbox", "drop1", [this] {
      buka0.Hide();
      box.Show();
      tr.Hide();
      Sound(Se::Place);
      Play(BossAwayCL(1, -200, 53));
      // Otsu comes along the corridor the other way as the boss walks.
      ShowAndMoveBy(otsu, {-600, 0}, Seconds(3));
    });
  }

 private:
  Sequence Door() {
    uiManager->BtnsFalse();
    Sound(Se::Place);
    blockPanel.Show();
    buka1.Show();
    co_await Wait(Seconds(1.5));
    Sound(Se::Smack);
    Swap(gori1, gori2);
    co_await Wait(Seconds(1));
    Sound(Se::Caught);
    Swap(buka1, buka2);
    co_await Wait(Seconds(2));
    Out(58, 2, true);
  }

  Object buka1 = Find("buka1"), buka2 = Find("buka2");  // at the door, then in the gorilla's grip
  Object buka3 = Find("buka3");                         // ducking behind the bin
  Object gori1 = Find("gori1"), gori2 = Find("gori2");  // his shape in the door's glass; bursting out
  Object otsu = Find("otsu");
  Object box = Find("box");  // the bin, lid down, the music box playing on it
  Object tr = Find("tr");    // the bin
};

SLIP_STAGE(Stage97Manager)

}  // namespace slip
