// The playground throne is guarded by a kicking machine that boots whoever climbs up at the one
// in the seat. The banana from the bin lures the gorilla off it; the hero takes the seat, and
// the boss, climbing up to collar him, is booted across the playground. Climbing up at the
// gorilla gets the hero booted instead, and slapping Ota on the back just makes him furious.
#include "stages/skeleton.h"

namespace slip {

class Stage62Manager final : public FormBStage {
 public:
  Stage62Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 62) {
    // Bound to `bin1` alone, which tips over: the banana comes out once.
    OnTap("TapBin", [this] {
      Swap(bin1, bin2);
      banana.Show();
      Sound(Se::Knocked);
    });
    OnTap("TapBanana", [this] { PickUp(banana, "banana"); });
    OnTap("TapSit", [this] {
      Swap(buka0, buka6);
      Play(BossKicked(1, -300));
    });
    OnTap("TapGori", [this] {
      Block(buka3);
      Play(Kick(buka3, buka4, buka5, [this] { Out(43, 2, true); }));
    });
    OnTap("TapOta", [this] { Play(OtaSequence()); });
    OnDrop("banana", "drop1", [this] {
      Play(GoriMove());
      Swap(sit1, sit2);
      Sound(Se::Place);
    });
  }

 private:
  Sequence GoriMove() {
    blockPanel.Show();
    gori1.Hide();
    gori2.Show().MoveTo({-800, gori2.Pos().y}, Seconds(1.4));
    co_await Wait(Seconds(1.9));
    blockPanel.Hide();
  }

  // This stage's own boss stop, from the right, which ends in the clear: the boss climbs up at
  // the hero on the throne and gets the boot.
  Sequence BossKicked(int i, float yPos) {
    const float from = i == 1 ? 350 : i == 2 ? -500 : 0;
    const float to = i == 1 ? -328 : i == 2 ? 350 : 0;
    uiManager->BtnsFalse();
    blockPanel.Show();
    boss1.Show().SetPos({from, yPos});
    boss2go.SetPos({to, yPos - 11});
    boss1.MoveTo({to, yPos}, Seconds(1.4));
    co_await Wait(Seconds(1.9));
    Swap(boss1, boss2go);
    Sound(Se::Caught);
    co_await Wait(Seconds(1.5));
    Swap(boss2go, boss3);
    Sound(Se::Shock);
    Play(Kick(boss3, boss4, boss5, [this] { Clear(35); }));
  }

  // Whoever climbs up at the throne rises onto the stage, is booted by the machine, flies off
  // and lands in a heap at the far end.
  Sequence Kick(Object rising, Object flying, Object landed, std::function<void()> then) {
    rising.MoveTo({rising.Pos().x, -50}, Seconds(0.7));
    co_await Wait(Seconds(0.7));
    Swap(foot1, foot2);
    Sound(Se::Swing);
    foot2.MoveTo({-200, foot2.Pos().y}, Seconds(0.3));
    co_await Wait(Seconds(0.5));
    Swap(rising, flying);
    Sound(Se::Smack);
    flying.MoveTo({-540, flying.Pos().y}, Seconds(1.4));
    co_await Wait(Seconds(1));
    Swap(flying, landed);
    Sound(Se::Landing);
    co_await Wait(Seconds(1.9));
    then();
  }

  Sequence OtaSequence() {
    Block();
    Sound(Se::Smack);
    Swap(buka0, buka1);
    Swap(ota1, ota2);
    co_await Wait(Seconds(1.5));
    Sound(Se::Shock);
    Swap(buka1, buka2);
    Swap(ota2, ota3);
    co_await Wait(Seconds(1));
    Sound(Se::Caught);
    Swap(ota3, ota4);
    co_await Wait(Seconds(1.3));
    Out(44, 2, true);
  }

  Object bin1 = Find("bin1"), bin2 = Find("bin2"), banana = Find("banana");  // shut, tipped over
  Object sit1 = Find("sit1"), sit2 = Find("sit2");                           // taken, free
  Object gori1 = Find("gori1"), gori2 = Find("gori2");                       // lording it, off with the banana
  Object foot1 = Find("foot1"), foot2 = Find("foot2");                       // the boot at rest, kicking
  // The boss climbing up at the throne, booted, in a heap.
  Object boss3 = Find("boss3"), boss4 = Find("boss4"), boss5 = Find("boss5");
  // The hero at Ota: the slap on the back, the apology.
  Object buka1 = Find("buka1"), buka2 = Find("buka2");
  // The hero climbing up at the gorilla, booted, in a heap; on the throne.
  Object buka3 = Find("buka3"), buka4 = Find("buka4"), buka5 = Find("buka5"), buka6 = Find("buka6");
  // Ota at his manga, startled, cross, furious.
  Object ota1 = Find("ota1"), ota2 = Find("ota2"), ota3 = Find("ota3"), ota4 = Find("ota4");
};

SLIP_STAGE(Stage62Manager)

}  // namespace slip
