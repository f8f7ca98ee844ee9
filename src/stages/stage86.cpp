// The rooftop hero show: helmet and suit make the masked hero, who stands his ground while the
// boss walks by. The henchman's suit gets him caught; the stunt bike brings out the gorilla.
#include "stages/skeleton.h"

namespace slip {

class Stage86Manager final : public FormBStage {
 public:
  Stage86Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 86) {
    clearSound = Se::Shock;  // the show's own sting, no jingle
    // Each tap hands its item out again; whether the costume parts go is scene data.
    OnTap("TapHel", [this] {
      Give("herohead");
      Gather(heroset, "herohead");
    });
    OnTap("TapBody", [this] {
      Give("herobody");
      Gather(heroset, "herobody");
    });
    OnTap("TapZako", [this] { Give("zako"); });
    OnTap("TapBike", [this] {
      Sound(Se::Dash);
      buka0.Hide();
      Play(Gorilla());
    });
    OnDrop("zako", "drop1", [this] {
      Swap(buka0, buka2);
      Play(BossStopGO(1, -200, 52));
      Sound(Se::Shock);
    });
    OnDrop("heroset", "drop2", [this] {
      Swap(buka0, buka3);
      Play(BossAwayCL(1, -200, 47));
      Sound(Se::Crash);
    });
  }

 private:
  // The bike's owner, out of the wings.
  Sequence Gorilla() {
    uiManager->BtnsFalse();
    blockPanel.Show();
    ShowAndMoveBy(gori, {300, 0}, Seconds(0.8));
    co_await Wait(Seconds(2));
    Out(2, 2, true);
  }

  Object buka2 = Find("buka2");  // in the henchman's suit
  Object buka3 = Find("buka3");  // the masked hero, striking his pose
  Object gori = Find("gori");
  Recipe heroset{{"herohead", "herobody"}, "heroset"};
};

SLIP_STAGE(Stage86Manager)

}  // namespace slip
