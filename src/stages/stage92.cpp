// The festival ring: a coin buys meat at the stall, the meat bulks up the yan, and the swollen yan
// shoves the sumo wrestler out of the ring while the boss only watches the bout and walks on.
#include "stages/skeleton.h"

namespace slip {

class Stage92Manager final : public FormBStage {
 public:
  Stage92Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 92) {
    clearJingle = Jingle::MartialDrums;
    OnTap("TapCoin", [this] { Give("100yen"); });
    OnTap("TapYan", [this] {
      Sound(Se::Place);
      yanmove = true;
      Play(Ask());
    });
    OnTap("TapStage", [this] {
      buka0.Hide();
      Sound(Se::Place);
      if (iseat) {
        Play(YanWin());
        Play(BossAwayCL(2, -200, 51));
        return;
      }
      if (yanmove) Play(Yanglose());
      Play(BossStopGO(2, -200));
    });
    OnDrop("100yen", "drop1", [this] {
      Sound(Se::Place);
      Give("meat");
    });
    OnDrop("meat", "drop2", [this] {
      Sound(Se::Place);
      Play(Eat(yan2, yanEat2, yanBurst2));
    });
    OnDrop("meat", "drop3", [this] {
      Sound(Se::Place);
      Play(Eat(yan1, yanEat1, yanBurst1));
    });
  }

 private:
  // The hero asks the yan to step over, out of the wrestler's way.
  Sequence Ask() {
    blockPanel.Show();
    Swap(buka0, buka1);
    co_await Wait(Seconds(1.5));
    Swap(yan1, yan2);
    Swap(buka1, buka0);
    blockPanel.Hide();
  }

  // Wherever he stands, the yan eats, swells, and ends as the one swollen yan.
  Sequence Eat(Object yan, Object eating, Object swelling) {
    blockPanel.Show();
    Swap(yan, eating);
    co_await Wait(Seconds(1.5));
    Swap(eating, swelling);
    Sound(Se::Shock);
    co_await Wait(Seconds(1.5));
    Swap(swelling, yan4);
    iseat = true;
    blockPanel.Hide();
  }

  Sequence YanWin() {
    uiManager->BtnsFalse();
    blockPanel.Show();
    Swap(yan4, yan5);
    Swap(sumo1, sumo2);
    Sound(Se::Place);
    ShowAndMoveBy(yan5, {-100, 0}, Seconds(0.5));
    ShowAndMoveBy(sumo2, {100, 0}, Seconds(0.5));
    co_await Wait(Seconds(0.5));
    yan5.Hide();
    Swap(sumo2, sumo3);
    Sound(Se::Whack);
    co_await Wait(Seconds(0.5));
  }

  // Unfed, the yan only bounces off the wrestler.
  Sequence Yanglose() {
    uiManager->BtnsFalse();
    Sound(Se::Place);
    blockPanel.Show();
    Swap(sumo1, sumo2);
    ShowAndMoveBy(yan2, {-100, 0}, Seconds(0.5));
    ShowAndMoveBy(sumo2, {100, 0}, Seconds(0.5));
    co_await Wait(Seconds(0.5));
    Sound(Se::Gust);
    Swap(yan2, yan3);
    ShowAndMoveBy(yan3, {500, 0}, Seconds(0.5));
  }

  Object buka1 = Find("buka1");                                          // asking the yan
  Object yan1 = Find("yan1"), yan2 = Find("yan2"), yan3 = Find("yan3");  // first place, stepped over, thrown
  Object yan4 = Find("yan4"), yan5 = Find("yan5");                       // swollen, pushing
  Object yanEat1 = Find("yanEat1"), yanEat2 = Find("yanEat2");
  Object yanBurst1 = Find("yanBurst1"), yanBurst2 = Find("yanBurst2");
  Object sumo1 = Find("sumo1"), sumo2 = Find("sumo2"), sumo3 = Find("sumo3");  // waiting, pushing, beaten
  bool iseat = false;
  bool yanmove = false;
};

SLIP_STAGE(Stage92Manager)

}  // namespace slip
