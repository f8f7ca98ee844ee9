// Ota's camera turns the hero into someone posing for a photo with the fashionable student.
// Shown to the yankees it only starts a fight; the student alone just brings the boss.
#include "stages/skeleton.h"

namespace slip {

class Stage55Manager final : public FormBStage {
 public:
  Stage55Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 55) {
    OnTap("TapOta", [this] {
      ota1.Remove();
      ota2.Show();
      Give("camera");
      Log("camera");
    });
    OnTap("TapBoygirl", &Stage55Manager::TapBoygirl);
    OnDrop("camera", "drop2", [this] {
      Sound(Se::Shutter);
      Log("drop2");
      Play(CamlToYan());
    });
    OnDrop("camera", "drop1", [this] {
      Sound(Se::Shutter);
      Log("drop1");
      Swap(buka0, buka2cl);
      Play(BossAwayCL(2, -200, 2));
    });
  }

 private:
  void TapBoygirl() {
    Sound(Se::Place);
    Block(buka1);
    boss1.Show();
    Play(BossStop());
  }

  Sequence BossStop() {
    boss1.SetPos({-534, -138}).MoveTo({316, -138}, Seconds(1.4));
    co_await Wait(Seconds(1.9));
    Swap(boss1, boss2go);
    Sound(Se::Caught);
    co_await Wait(Seconds(1.9));
    Out(1, 2);
  }

  Sequence CamlToYan() {
    Swap(yangAB1, yangAB2);
    Swap(buka0, buka2go2);
    Sound(Se::Dig);
    Block();
    co_await Wait(Seconds(1.2));
    blockPanel.Show();
    Out(4, 2);
  }

  Object buka1 = Find("buka1");                                 // caught beside the student
  Object buka2cl = Find("buka2cl");                             // posing for the photo
  Object buka2go2 = Find("buka2go2");                           // face to face with the yankees
  Object yangAB1 = Find("yangAB1"), yangAB2 = Find("yangAB2");  // calm, angered
  Object ota1 = Find("ota1"), ota2 = Find("ota2");              // with and without the camera
};

SLIP_STAGE(Stage55Manager)

}  // namespace slip
