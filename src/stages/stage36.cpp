// The ramen shop: the delivery menu handed to the delinquent brings the delivery man, who serves
// him and leaves his silver box on the counter; folded inside it, the hero is carried out of the
// shop. The eat-in menu brings the waitress and, behind her, the boss; the hero's own lunch box
// on a ramen shop's table ends things at once.
#include "stages/skeleton.h"

namespace slip {

class Stage36Manager final : public FormAStage {
 public:
  Stage36Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 36) {
    OnTap("Tap_Menu1", [this] { PickUp(menu1, "menu1"); });
    OnTap("Tap_Menu2", [this] { PickUp(menu2, "menu2"); });
    OnTap("Tap_Bento1", [this] { PickUp(bento1, "bento1"); });
    OnTap("Tap_Locker1", [this] {
      locker1.Hide();
      Sound(Se::Clack);
    });
    OnTap("Tap_Locker2", [this] {
      locker1.Show();
      Sound(Se::Clack);
    });
    // Bound to the box alone, which can be tapped only once it waits on the counter.
    OnTap("Tap_Okamochi", [this] {
      Block(buka77);
      Sound(Se::Clack);
      Play(ClearFlow());
    });
    auto beforeRamen = [this] { return !usedMenu2; };
    OnDrop("menu1", "drop1", &Stage36Manager::Menu1ToTable2, beforeRamen);
    OnDrop("menu2", "drop1", [this] { Play(Menu2ToTable2()); });
    OnDrop("bento1", "drop1", &Stage36Manager::Bento1ToTable2, beforeRamen);
  }

 private:
  // The right order: no arrows are hidden and the hero stays where he is.
  Sequence Menu2ToTable2() {
    blockPanel.Show();
    Swap(yanA23, yanA26);
    clerkA1.Show();
    Sound(Se::ShopBell);
    clerkA1.MoveXTo(-130, Seconds(1));
    co_await Wait(Seconds(1));
    clerkA1.Hide();
    clerkA2.Show();
    okamochi.Show();
    Sound(Se::Place);
    co_await Wait(Seconds(0.5));
    Swap(yanA26, yanA24);
    ramen.Show();
    clerkA2.Hide();
    okamochi.Hide();
    clerkA1.SetPos({-162, 30}).SetScale({-1, 1}).Show().MoveXTo(100, Seconds(1));
    co_await Wait(Seconds(1));
    clerkA1.Hide();
    okamochi.SetPos({302, 153}).Show();
    blockPanel.Hide();
    usedMenu2 = true;
  }

  void Menu1ToTable2() {
    Block();
    Swap(yanA23, yanA26);
    clerkB.Show();
    Sound(Se::ShopBell);
    Play(OutFlow());
  }

  // His own lunch on a ramen shop's table: over at once, the scene as it was.
  void Bento1ToTable2() { Out(23, Jingle::PunchLine); }

  Sequence OutFlow() {
    clerkB.MoveXTo(-220, Seconds(1));
    co_await Wait(Seconds(1.5));
    boss39.MoveXTo(-475, Seconds(1.5));
    co_await Wait(Seconds(2));
    Swap(boss39, boss40);
    Sound(Se::Shock);
    co_await Wait(Seconds(0.5));
    Out(1);
  }

  // Folded into the box, and carried off by the delivery man, who still faces the way out.
  Sequence ClearFlow() {
    co_await Wait(Seconds(0.5));
    buka77.Hide();
    Sound(Se::Clack);
    clerkA4.MoveXTo(440, Seconds(2));
    co_await Wait(Seconds(2));
    clerkA4.Hide();
    okamochi.Hide();
    clerkA1.SetPos({480, 192}).Show().MoveXTo(880, Seconds(2));
    co_await Wait(Seconds(2));
    Clear(20, Jingle::Sting);
  }

  Object buka77 = Find("buka77");  // folding himself into the box
  Object boss39 = Find("boss39");  // walking in at the door
  Object boss40 = Find("boss40");
  Object yanA23 = Find("yanA23");  // waiting
  Object yanA24 = Find("yanA24");  // eating
  Object yanA26 = Find("yanA26");  // ordering
  Object menu1 = Find("menu1"), menu2 = Find("menu2");
  Object clerkA1 = Find("clerkA1");  // the delivery man with his box
  Object clerkA2 = Find("clerkA2");  // serving
  Object clerkA4 = Find("clerkA4");  // coming back for the box
  Object clerkB = Find("clerkB");    // the waitress
  Object ramen = Find("ramen");
  Object okamochi = Find("okamochi");
  Object locker1 = Find("locker1");  // the closed door
  Object bento1 = Find("bento1");
  bool usedMenu2 = false;  // the ramen has been served
};

SLIP_STAGE(Stage36Manager)

}  // namespace slip
