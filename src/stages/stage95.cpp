// The staff room at Christmas: the Santa suit waits in a locker and Kou dozes with a beard any
// Santa would envy. Shaved off him and worn with the suit, it makes the hero the party's Santa,
// whom the boss walks past; a Santa with a bare chin is caught, and waking Kou is worse.
#include "stages/skeleton.h"

namespace slip {

class Stage95Manager final : public FormBStage {
 public:
  Stage95Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 95) {
    // Whether the razor and the suit go once taken is scene data.
    OnTap("TapRa", [this] { Give("razor"); });
    OnTap("TapSanta", [this] {
      Give("santa");
      Gather(santaset, "santa");
    });
    OnTap("TapKou", [this] { Play(Beard()); });
    // The locker only clacks; it opens by the scene.
    OnTap("TapLocker", [this] { Sound(Se::Clack); });
    OnDrop("razor", "drop1", [this] { Play(Shave()); });
    OnDrop("santa", "drop2", [this] {
      Swap(buka0, buka3);
      Sound(Se::Place);
      Play(BossStopGO(1, -200, 60));
    });
    OnDrop("santaset", "drop2", [this] {
      Swap(buka0, buka4);
      Sound(Se::Shock);
      Play(BossAwayCL(1, -200, 57));
    });
  }

 private:
  Sequence Shave() {
    blockPanel.Show();
    Swap(buka0, bukas);
    Sound(Se::Razor);
    co_await Wait(Seconds(1.5));
    Give("beard");
    Gather(santaset, "beard");
    blockPanel.Hide();
    Swap(bukas, buka0);
    Swap(kou1, kou3);
  }

  // Kou wakes to a hand at his beard.
  Sequence Beard() {
    Block(buka1);
    Sound(Se::Shock);
    Swap(kou1, kou2);
    co_await Wait(Seconds(1));
    Sound(Se::Caught);
    Swap(buka1, buka2);
    co_await Wait(Seconds(2));
    Out(61, 2, true);
  }

  Object buka1 = Find("buka1"), buka2 = Find("buka2");  // startled at Kou's side, then caught
  Object buka3 = Find("buka3");                         // the suit and no beard
  Object buka4 = Find("buka4");                         // the full Santa
  Object bukas = Find("bukas");                         // shaving
  Object kou1 = Find("kou1");                           // dozing, bearded
  Object kou2 = Find("kou2");                           // woken, furious
  Object kou3 = Find("kou3");                           // dozing, shaved
  Recipe santaset{{"santa", "beard"}, "santaset"};
};

SLIP_STAGE(Stage95Manager)

}  // namespace slip
