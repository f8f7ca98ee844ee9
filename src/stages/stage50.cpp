// The boss sits by the cooking room's door, spoon in hand, before a plate of plain rice. A
// carrot and a potato in the girl's pot make a curry; poured over his rice it keeps him eating
// while the hero slips out. Bothering the boss or the cook gets the hero noticed.
#include "stages/skeleton.h"

namespace slip {

class Stage50Manager final : public FormAStage {
 public:
  Stage50Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 50) {
    OnTap("Tap_Carrot", [this] { PickUp(carrot, "carrot"); });
    OnTap("Tap_Potato", [this] { PickUp(potato, "potato"); });
    OnTap("Tap_Boss6", &Stage50Manager::TapBoss6);
    OnTap("Tap_Pot", &Stage50Manager::TapPot);
    OnTap("Tap_Door1", &Stage50Manager::TapDoor1);
    OnDrop("carrot", "drop1", [this] {
      usedCarrot = true;
      Sound(Se::Place);
      if (usedPotato) CurryFix();
    });
    OnDrop("potato", "drop1", [this] {
      usedPotato = true;
      Sound(Se::Place);
      if (usedCarrot) CurryFix();
    });
    OnDrop("curry", "drop2", &Stage50Manager::CurryToRice);
  }

 private:
  // However far the meal has got, only one boss turns round.
  void TapBoss6() {
    Block(buka7);
    boss6.Hide();
    boss49.Hide();
    boss7.Show();
    Sound(Se::Shock);
    After(Seconds(1), [this] { Out(15); });
  }

  // Before or after the curry is done, only one cook looks up.
  void TapPot() {
    Block(buka6);
    girlA.Hide();
    girlA2.Hide();
    girlA3.Show();
    Sound(Se::Shock);
    After(Seconds(1), [this] { Out(35); });
  }

  void TapDoor1() {
    if (!usedCurry) return;
    Block(buka85);
    door2.Show();
    Sound(Se::Hop);
    After(Seconds(1), [this] { Clear(1); });
  }

  void CurryFix() {
    blockPanel.Show();
    Swap(pot, pot2);
    Swap(girlA, girlA2);
    Sound(Jingle::ClearA);
    After(Seconds(1), [this] {
      blockPanel.Hide();
      Give("curry");
    });
  }

  void CurryToRice() {
    Swap(rice, curryrice);
    Swap(boss6, boss48);
    Sound(Se::Place);
    Play(CurryToRice_2());
  }

  // The arrows go for good here, so the door is in the rice's view.
  Sequence CurryToRice_2() {
    Block();
    boss48.MoveYTo(100, Seconds(1));
    co_await Wait(Seconds(1));
    Swap(boss48, boss49);
    Sound(Se::Thud);
    usedCurry = true;
    blockPanel.Hide();
  }

  Object buka6 = Find("buka6");    // reaching for the pot
  Object buka7 = Find("buka7");    // frozen before the boss
  Object buka85 = Find("buka85");  // slipping out at the door
  Object boss6 = Find("boss6");    // waiting, spoon up
  Object boss7 = Find("boss7");    // up and furious
  Object boss48 = Find("boss48");  // the curry arrives
  Object boss49 = Find("boss49");  // lost in it
  Object girlA = Find("girlA");    // stirring
  Object girlA2 = Find("girlA2");  // holding out the curry
  Object girlA3 = Find("girlA3");  // scolding
  Object carrot = Find("carrot");
  Object potato = Find("potato");
  Object pot = Find("pot");
  Object pot2 = Find("pot2");  // the curry done
  Object rice = Find("rice");
  Object curryrice = Find("curryrice");
  Object door2 = Find("door2");  // open
  bool usedCarrot = false, usedPotato = false, usedCurry = false;
};

SLIP_STAGE(Stage50Manager)

}  // namespace slip
