// The shovel opens the cracked ground, a sheet hides the pit, and the boss walks into it.
// The book is no use to anyone, and something in the yard knocks the hero out.
#include "stages/skeleton.h"

namespace slip {

class Stage3Manager final : public FormAStage {
 public:
  Stage3Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 3) {
    OnTap("TapShovel", [this] { PickUp(shovel, "shovel"); });
    OnTap("TapSheet", [this] { PickUp(sheet, "sheet"); });
    OnTap("TapBook", [this] { PickUp(book, "Newbook"); });
    OnTap("TapTools", [this] {
      tools1.Hide();
      Sound(Se::Clack);
    });
    OnTap("Out", &Stage3Manager::KnockedOut);
    OnDrop("shovel", "drop1", &Stage3Manager::ShovelToCrack);
    OnDrop("sheet", "drop2", &Stage3Manager::SheetToHole);
  }

 private:
  void ShovelToCrack() {
    Swap(crack, hole1);
    Sound(Se::Dig);
  }

  // The block panel rises with the sheet, so nothing else can end the stage meanwhile.
  void SheetToHole() {
    Swap(hole1, hole2);
    usedSheet = true;
    Sound(Se::Swish);
    Block(buka21);
    Play(BossStop());
  }

  Sequence BossStop() {
    co_await Wait(Seconds(1));
    Swap(buka21, buka4);
    boss1.Show();
    Sound(Se::Place);
    boss1.MoveTo({316, -138}, Seconds(1.4));
    co_await Wait(Seconds(1.9));
    Swap(boss1, boss2);
    Sound(Se::Caught);
    co_await Wait(Seconds(0.5));
    Swap(boss2, boss15);
    Sound(Se::Shock);
    boss15.MoveTo({357, -40}, Seconds(0.5));
    co_await Wait(Seconds(0.5));
    boss15.Hide();
    boss25.Hide();
    hole2.Hide();
    boss3.Show();
    Sound(Se::Crash);
    co_await Wait(Seconds(1));
    Swap(buka4, buka2);
    Sound(Se::Hop);
    co_await Wait(Seconds(1));
    Sound(Se::Dash);
    buka2.MoveTo({-446, 99}, Seconds(1));
    co_await Wait(Seconds(1));
    Clear(2, Jingle::ClearB);
  }

  void KnockedOut() { Out(3, static_cast<int>(Jingle::KnockedOut)); }

  Object buka2 = Find("buka2");
  Object buka4 = Find("buka4");    // waiting beyond the crack
  Object buka21 = Find("buka21");  // kneeling, laying the sheet
  Object boss2 = Find("boss2");    // stopped short
  Object boss25 = Find("boss25");
  Object boss3 = Find("boss3");    // down in the pit
  Object boss15 = Find("boss15");  // the leap as the ground gives
  Object hole1 = Find("hole1");
  Object hole2 = Find("hole2");  // covered by the sheet
  Object sheet = Find("sheet");
  Object shovel = Find("shovel");
  Object book = Find("book");
  Object tools1 = Find("tools1");
  Object crack = Find("crack");
  bool usedSheet = false;
};

SLIP_STAGE(Stage3Manager)

}  // namespace slip
