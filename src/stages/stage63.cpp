// The running track. A coin from the ground buys a can at the drinks machine; the can sends Ota off
// for a break, and he leaves his track suit at the start. In the suit, set at his blocks, the hero
// is just one more runner as the boss walks by. The gorilla, or the empty blocks without the suit,
// end it.
#include "stages/skeleton.h"

namespace slip {

class Stage63Manager final : public FormBStage {
 public:
  Stage63Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 63) {
    OnTap("TapCoin", [this] { PickUp(coin, "100yen"); });
    OnTap("TapSp", [this] { PickUp(sp, "sportOutfit"); });
    OnTap("TapGori", [this] {
      Sound(Se::Place);
      Play(Gori());
    });
    // Ota stands on his spot until the can sends him off; only then is it the hero's to take.
    OnTap("TapPoint", [this] {
      if (!isOta) return;
      Swap(buka0, buka2go);
      Play(BossStopGO(2, -280, 1, Se::Shock));
    });
    // The machine takes the coin without a sound and the can comes out at once.
    OnDrop("100yen", "drop1", [this] { Give("can"); });
    OnDrop("can", "drop2", [this] {
      Sound(Se::Place);
      Play(Ota());
      isOta = true;
    });
    OnDrop("sportOutfit", "drop2", [this] {
      Sound(Se::Place);
      Swap(buka0, buka3cl);
      Play(BossAwayCL(2, -280, 36));
    });
  }

 private:
  // Ota slips out of his track suit and wanders off with the can.
  Sequence Ota() {
    blockPanel.Show();
    Swap(ota1, ota2);
    ota2.MoveTo({-300, ota2.Pos().y}, Seconds(1.8));
    co_await Wait(Seconds(2));
    Swap(ota2, sp);
    blockPanel.Hide();
  }

  Sequence Gori() {
    Block(buka1go);
    co_await Wait(Seconds(0.5));
    Sound(Se::Caught);
    Swap(gori1, gori2);
    co_await Wait(Seconds(1.7));
    Out(2, 2, true);
  }

  Object coin = Find("coin");
  Object sp = Find("sp");                               // the suit Ota left on the track
  Object buka1go = Find("buka1go");                     // startled beside the gorilla
  Object buka2go = Find("buka2go");                     // set at the blocks in his own clothes
  Object buka3cl = Find("buka3cl");                     // set at the blocks in Ota's suit
  Object gori1 = Find("gori1"), gori2 = Find("gori2");  // resting, roused
  Object ota1 = Find("ota1"), ota2 = Find("ota2");      // in his suit at the blocks, strolling off with the can
  bool isOta = false;                                   // Ota has had his can and gone
};

SLIP_STAGE(Stage63Manager)

}  // namespace slip
