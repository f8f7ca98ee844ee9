// The greeting-campaign corridor: hung in the gap of the board, the man's poster waves hello like
// all the others, and the hero waving beside it passes for part of the display. The yan's poster
// glaring in the row makes the boss stop and look; the door hides the gorilla.
#include "stages/skeleton.h"

namespace slip {

class Stage74Manager final : public FormBStage {
 public:
  Stage74Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 74) {
    // Each stack hands out one poster; the stacks stay on the table.
    OnTap("PosterYan", [this] {
      if (isYan) return;
      isYan = true;
      Give("posterYan");
    });
    OnTap("PosterMan", [this] {
      if (isMan) return;
      isMan = true;
      Give("posterMan");
    });
    OnTap("Door", [this] { Play(GO()); });
    OnDrop("posterYan", "drop1", [this] {
      HangBeside(yanPost);
      Play(BossStopGO(2, 0));
    });
    OnDrop("posterMan", "drop1", [this] {
      HangBeside(manPost);
      Play(BossAwayCL(2, 0, 2));
    });
  }

 private:
  void HangBeside(Object poster) {
    poster.Show();
    Sound(Se::Place);
    Swap(buka0, buka3);
  }

  Sequence GO() {
    Block();
    buka0.Hide();
    Sound(Se::Slide);
    buka1.Show();
    co_await Wait(Seconds(1));
    Swap(buka1, buka2);
    Sound(Se::Caught);
    co_await Wait(Seconds(1.9));
    Out(2, 2, true);
  }

  bool isYan = false, isMan = false;  // that poster was taken

  Object buka1 = Find("buka1");  // sliding the door open
  Object buka2 = Find("buka2");  // the gorilla behind it has him
  Object buka3 = Find("buka3");  // waving hello beside the hung poster
  Object yanPost = Find("yanPost");
  Object manPost = Find("manPost");
};

SLIP_STAGE(Stage74Manager)

}  // namespace slip
