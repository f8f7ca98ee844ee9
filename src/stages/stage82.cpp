// The park on a hot day. The yan has claimed the one parasol; a pack from the kiosk sends him off
// for a smoke, and tipped down like a shield the parasol hides the hero as the boss walks past.
// Rubbing the yan down with suntan oil only keeps the hero busy until the boss arrives, and the
// bench is in plain view.
#include "stages/skeleton.h"

namespace slip {

class Stage82Manager final : public FormBStage {
 public:
  Stage82Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 82) {
    // The kiosk and the lounger are supplies: each tap hands out another.
    OnTap("TapTabas", [this] { Give("taba"); });
    OnTap("TapOil", [this] { Give("oil"); });
    // The parasol's own binding tips it over the hero, who stays as he stands.
    OnTap("TapUm", [this] {
      Sound(Se::Shock);
      Play(BossAwayCL(2, -200, 2));
    });
    OnTap("TapBench", [this] {
      Sound(Se::Place);
      Play(BossStopGO(2, -200, 1));
    });
    OnDrop("taba", "drop1", [this] {
      buka0.Hide();
      Play(TabaYan());
      point.Hide();
    });
    OnDrop("oil", "drop1", [this] {
      buka0.Hide();
      Play(OilYan());
    });
  }

 private:
  // The yan takes the pack and strolls off for a smoke; the hero is free to move again.
  Sequence TabaYan() {
    blockPanel.Show();
    Swap(buka0, buka4);
    Swap(yan1, yan4);
    Sound(Se::Squirt);
    co_await Wait(Seconds(1));
    Swap(yan4, yan5);
    Sound(Se::Smack);
    ShowAndMoveBy(yan5, {-800, 0}, Seconds(2));
    co_await Wait(Seconds(2));
    buka4.Hide();
    yan5.Hide();
    buka0.Show();
    blockPanel.Hide();
  }

  Sequence OilYan() {
    Block(buka3);
    Sound(Se::Squirt);
    Swap(yan1, yan3);
    co_await Wait(Seconds(1));
    Play(BossStopGO(2, -200, 51));
  }

  Object buka3 = Find("buka3");  // rubbing the oil on
  Object buka4 = Find("buka4");  // handing over the pack
  // The yan at his parasol, oiled and glowing, with the pack, strolling off with it.
  Object yan1 = Find("yan1"), yan3 = Find("yan3"), yan4 = Find("yan4"), yan5 = Find("yan5");
  Object point = Find("point");  // his towel on the parasol's pole
};

SLIP_STAGE(Stage82Manager)

}  // namespace slip
