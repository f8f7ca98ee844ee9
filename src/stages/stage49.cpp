// A ninja hides in the clubroom's locker. A gold coin buys his scroll, and he is gone in a puff
// the moment the player has read what it is. On the display stand that scroll makes the hero a
// raccoon ornament the boss walks past; the other scroll makes him so glamorous that the drama
// coach comes in to sign him up, and the bare stand only puts him on show for the boss.
#include "stages/skeleton.h"

namespace slip {

class Stage49Manager final : public FormAStage {
 public:
  Stage49Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 49) {
    OnTap("Tap_Locker1", &Stage49Manager::TapLocker1);
    // The ninja keeps the locker open until he has gone.
    OnTap("Tap_Locker2", [this] {
      if (!getMakimonoB) return;
      locker2.Hide();
      Sound(Se::Clack);
    });
    OnTap("Tap_Cardboard4_R", [this] {
      Swap(cardboard4_R, cardboard1_R);
      Sound(Se::Clunk);
    });
    OnTap("Tap_Cardboard4_L", [this] {
      Swap(cardboard4_L, cardboard1_L);
      Sound(Se::Clunk);
    });
    OnTap("Tap_Koban", [this] { PickUp(koban, "koban"); });
    OnTap("Tap_MakimonoA", [this] { PickUp(makimonoA, "makimonoA"); });
    OnTap("Tap_Stand", &Stage49Manager::TapStand);
    OnDrop("koban", "drop1", [this] { Play(KobanToNinja()); });
    OnDrop("makimonoA", "drop2", [this] {
      Block(buka97);
      Play(MakimonoAToStand_2());
    });
    OnDrop("makimonoB", "drop2", [this] {
      Block(buka98);
      Play(MakimonoBToStand_2());
    });
  }

 private:
  void TapLocker1() {
    locker2.Show();
    Sound(Se::Clack);
    if (getMakimonoB) return;
    blockPanel.Show();
    After(Seconds(1), [this] {
      Swap(ninja, ninja2);
      blockPanel.Hide();
    });
  }

  // He ducks behind his cloth with the coin and comes out holding the scroll.
  Sequence KobanToNinja() {
    blockPanel.Show();
    Swap(ninja2, ninja);
    co_await Wait(Seconds(1));
    Swap(ninja, ninja2);
    makimonoB.Show();
    co_await Wait(Seconds(1));
    blockPanel.Hide();
    PickUp(makimonoB, "makimonoB");
    AfterDialog([this] { Play(KobanToNinja_3()); });
  }

  Sequence KobanToNinja_3() {
    blockPanel.Show();
    smoke3.Show();
    Sound(Se::Puff);
    co_await Wait(Seconds(1));
    ninja2.Hide();
    smoke3.Hide();
    getMakimonoB = true;
    blockPanel.Hide();
  }

  void TapStand() {
    Block(buka5);
    Sound(Se::Place);
    boss1.Show();
    Catch c{.to = {200, boss1.Pos().y}, .catcher = boss2};
    Play(BossStop(c, [this] { Out(1); }));
  }

  // The smoke of the change hides the hero on the stand.
  Sequence MakimonoBToStand_2() {
    co_await Wait(Seconds(0.5));
    smoke3.Show();
    Sound(Se::Puff);
    smoke3.SetPos(kOnStand);
    co_await Wait(Seconds(1));
    smoke3.Hide();
    buka98.Hide();
    raccoon.Show();
    boss1.SetPos({-300, -174});
    Play(BossAway(Passing{.to = {1200, -174}}, [this] { Clear(29); }));
  }

  Sequence MakimonoAToStand_2() {
    co_await Wait(Seconds(0.5));
    smoke3.Show().SetPos(kOnStand);
    Sound(Se::Puff);
    co_await Wait(Seconds(1));
    smoke3.Hide();
    buka97.Hide();
    okama.Show();
    co_await Wait(Seconds(0.5));
    door1.Hide();
    okama2.Show().MoveYTo(80, Seconds(1));
    Sound(Se::Slide);
    co_await Wait(Seconds(1));
    Swap(okama2, okama3);
    Sound(Se::Caught);
    co_await Wait(Seconds(1));
    Out(34);
  }

  static constexpr Vec2 kOnStand{200, 120};

  Object buka5 = Find("buka5");    // on the bare stand, posing
  Object buka97 = Find("buka97");  // on the stand with the pink scroll in his teeth
  Object buka98 = Find("buka98");  // with the ninja's scroll
  Object boss2 = Find("boss2");
  Object okama = Find("okama");    // the hero as the pink scroll makes him: a star of the stage
  Object okama2 = Find("okama2");  // the drama coach, in at the door
  Object okama3 = Find("okama3");  // signing him up
  Object cardboard1_R = Find("cardboard1_R"), cardboard1_L = Find("cardboard1_L");  // open
  Object cardboard4_R = Find("cardboard4_R"), cardboard4_L = Find("cardboard4_L");  // closed
  Object locker2 = Find("locker2");                                                 // open
  Object ninja = Find("ninja");                                                     // behind his cloth
  Object ninja2 = Find("ninja2");                                                   // out in the open, hand held out
  Object makimonoA = Find("makimonoA");
  Object makimonoB = Find("makimonoB");
  Object smoke3 = Find("smoke3");
  Object koban = Find("koban");
  Object door1 = Find("door1");  // shut
  Object raccoon = Find("raccoon");
  bool getMakimonoB = false;
};

SLIP_STAGE(Stage49Manager)

}  // namespace slip
