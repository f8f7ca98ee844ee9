// The cooking room. Sushi set out on the board, wasabi slipped under the fish, and the hero in the
// big box: the boss can't resist a bite, and the wasabi takes his breath away. With only one of the
// two he eats and then finds the box; with nothing out he walks straight to it.
#include "stages/skeleton.h"

namespace slip {

class Stage83Manager final : public FormBStage {
 public:
  Stage83Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 83) {
    // The platter and the tube are supplies: each tap hands out another.
    OnTap("TapSushi", [this] { Give("sushi"); });
    OnTap("TapWasabi", [this] { Give("wasabi"); });
    OnTap("TapTable", [this] { Sound(Se::Swish); });
    // The box's own binding shows the hero inside it.
    OnTap("TapBox", [this] {
      Sound(Se::Place);
      buka0.Hide();
      // Only the count of what was set out matters; a third serving still makes the meal.
      if (useItem == 0)
        Play(BossStopGO(2, -300));
      else if (useItem == 1)
        Play(BossStopEat(false));
      else
        Play(BossStopEat(true));
    });
    OnDrop("sushi", "drop1", [this] {
      Sound(Se::Place);
      sushi1.Show();
      ++useItem;
    });
    OnDrop("wasabi", "drop2", [this] {
      Sound(Se::Squirt);
      Swap(sushi1, sushi2);
      ++useItem;
    });
  }

 private:
  // The boss walks up to the food and stops; then he reaches for it and takes a bite.
  void WalkToFood() {
    uiManager->BtnsFalse();
    blockPanel.Show();
    boss1.Show().SetPos({-500, -300});
    boss2go.SetPos({350, -311});
    boss3.SetPos({350, -300});
    boss1.MoveTo({350, -300}, Seconds(1.4));
  }
  void Reach() {
    boss2go.Hide();
    Sound(Se::Swing);
    boss3.Show().MoveTo({350, -200}, Seconds(1));
  }
  void Bite() {
    Sound(Se::Shock);
    Swap(boss3, boss4);
  }

  // Up to the food and a bite of it; then, with wasabi in it, he is struck flat, else he turns
  // on the box and finds the hero.
  Sequence BossStopEat(bool wasabi) {
    WalkToFood();
    co_await Wait(Seconds(1.9));
    Swap(boss1, boss2go);
    Sound(Se::Caught);
    co_await Wait(Seconds(1.5));
    Reach();
    co_await Wait(Seconds(1));
    Bite();
    co_await Wait(Seconds(1.5));
    Sound(wasabi ? Se::Smack : Se::Caught);
    Swap(boss4, wasabi ? boss5cl : boss5go);
    co_await Wait(Seconds(1.5));
    if (!wasabi) {
      Out(1, 2);
      co_return;
    }
    Sound(Se::Crash);
    Swap(boss5cl, boss6cl);
    co_await Wait(Seconds(1.5));
    Clear(1);
  }

  // Reaching for the food, eating, turning on the box.
  Object boss3 = Find("boss3"), boss4 = Find("boss4"), boss5go = Find("boss5go");
  // Struck by the wasabi, then flat out.
  Object boss5cl = Find("boss5cl"), boss6cl = Find("boss6cl");
  Object sushi1 = Find("sushi1"), sushi2 = Find("sushi2");  // set out, with wasabi
  int useItem = 0;                                          // drops accepted, never lowered
};

SLIP_STAGE(Stage83Manager)

}  // namespace slip
