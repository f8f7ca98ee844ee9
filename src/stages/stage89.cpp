// The festival's band stage: a banana lures the yan away from the mic, where the spare guitar
// leans; with it Ota, who only sat at the drums for want of one, runs off to play, and the hero
// takes the drummer's stool as the boss walks past.
#include "stages/skeleton.h"

namespace slip {

class Stage89Manager final : public FormBStage {
 public:
  Stage89Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 89) {
    // What each pick-up leaves behind is the scene's: the sticks, the banana and the guitar go
    // with their tap.
    OnTap("TapDrum", [this] { Give("drumstick"); });
    OnTap("TapBanana", [this] { Give("banana"); });
    OnTap("TapMic", [this] { Give("guitar"); });
    OnTap("TapTrash", [this] { Sound(Se::Thud); });
    // Drumming under the yan's nose, or showing off with the guitar, only draws the boss.
    OnDrop("drumstick", "drop1", [this] {
      Swap(buka0, buka1);
      Play(BossStopGO(2, -200));
      Sound(Se::Shock);
    });
    OnDrop("guitar", "drop2", [this] {
      Sound(Se::Shock);
      Swap(buka0, buka2);
      Play(BossStopGO(2, -200));
    });
    // No step checks the one before: the stool is out of reach while Ota sits on it.
    OnDrop("drumstick", "drop4", [this] {
      Swap(buka0, buka1);
      Play(BossAwayCL(2, -200, 1, Seconds(5.5)));
      Sound(Se::DrumSolo);
    });
    OnDrop("banana", "drop1", [this] {
      mic.Show();
      Play(YanMove());
    });
    OnDrop("guitar", "drop3", [this] {
      Sound(Se::Place);
      Swap(ped1, ped2);
      stage.SetArea(false);
      Play(OtaMove());
      ota3.Show();
    });
  }

 private:
  Sequence YanMove() {
    blockPanel.Show();
    yan1.Hide();
    ShowAndMoveBy(yan2, {800, 0}, Seconds(2));
    Sound(Se::Place);
    co_await Wait(Seconds(2));
    yan2.Hide();
    buka0.Show();
    blockPanel.Hide();
  }

  Sequence OtaMove() {
    blockPanel.Show();
    ota1.Hide();
    ShowAndMoveBy(ota2, {800, 0}, Seconds(2));
    co_await Wait(Seconds(2));
    Sound(Se::Hop);
    Swap(ota2, ota3);
    blockPanel.Hide();
  }

  Object mic = Find("mic");                         // the spare guitar by the mic stand
  Object stage = Find("stage");                     // masks the stool while Ota sits on it
  Object buka1 = Find("buka1");                     // at the drums, sticks up
  Object buka2 = Find("buka2");                     // posing with the guitar
  Object ota1 = Find("ota1"), ota2 = Find("ota2");  // on the stool, running off to play
  Object ota3 = Find("ota3");                       // what he left behind
  Object ped1 = Find("ped1"), ped2 = Find("ped2");  // a fan, bored, then cheering
  Object yan1 = Find("yan1"), yan2 = Find("yan2");  // at the mic, off after the banana
};

SLIP_STAGE(Stage89Manager)

}  // namespace slip
