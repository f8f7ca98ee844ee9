// The head teacher's office: the boss reads with his back to the room, the big fan in front of
// him. Started by its remote, the fan blows his hairpiece onto the founder's bust, and while he
// stares after it the door is free. Snatching the hairpiece, or tapping him, gets the hero caught.
#include "stages/skeleton.h"

namespace slip {

class Stage28Manager final : public FormAStage {
 public:
  Stage28Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 28) {
    OnTap("Tap_Controller", [this] { PickUp(conttoller, "controller"); });
    OnTap("Tap_Hair", &Stage28Manager::TapHair);
    OnTap("Tap_Boss6", &Stage28Manager::TapBoss6);
    OnTap("Tap_Door1", &Stage28Manager::TapDoor1);
    OnDrop("controller", "drop1", [this] { Play(ControllerToFan()); });
  }

 private:
  // Play goes on afterwards: the arrows stay, and only the block panel rises while the wig flies.
  Sequence ControllerToFan() {
    blockPanel.Show();
    hair.MoveTo({-300, 330}, Seconds(1));
    Sound(Se::Gust);
    co_await Wait(Seconds(1));
    Swap(bust1, bust3);
    Swap(boss6, boss38);
    usedCont = true;
    blockPanel.Hide();
  }

  void TapHair() {
    if (usedCont) return;
    Block(buka6);
    Play(Hair2());
  }

  // The boss turns round bald: the hairpiece stays where it was, in the hero's hand.
  Sequence Hair2() {
    Swap(boss6, boss9);
    boss9.MoveXTo(80, Seconds(1));
    Sound(Se::Place);
    co_await Wait(Seconds(1));
    Swap(buka6, buka7);
    Sound(Se::Shock);
    co_await Wait(Seconds(0.8));
    Out(16);
  }

  // Whichever boss is standing there, with the hairpiece or without it, turns on the hero.
  void TapBoss6() {
    Block(buka7);
    boss6.Hide();
    boss38.Hide();
    boss7.Show();
    buka7.SetPos({-361, 128});
    Sound(Se::Shock);
    After(Seconds(1), [this] { Out(15); });
  }

  void TapDoor1() {
    if (!usedCont) return;
    Block(buka2);
    Sound(Se::Hop);
    Swap(door1, door2);
    After(Seconds(1), [this] { Clear(12, Jingle::Sting); });
  }

  Object buka2 = Find("buka2");  // out through the door
  Object buka6 = Find("buka6");  // reaching for the hairpiece
  Object buka7 = Find("buka7");  // caught, his hand still out
  Object boss6 = Find("boss6");  // reading, the hairpiece on
  Object boss7 = Find("boss7");
  Object boss9 = Find("boss9");    // bald and startled
  Object boss38 = Find("boss38");  // bald, gaping at the bust
  Object hair = Find("hair");
  Object conttoller = Find("conttoller");
  Object door1 = Find("door1"), door2 = Find("door2");
  Object bust1 = Find("bust1"), bust3 = Find("bust3");  // bare; in the hairpiece
  bool usedCont = false;                                // the fan has blown
};

SLIP_STAGE(Stage28Manager)

}  // namespace slip
