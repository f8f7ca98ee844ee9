// An upstairs classroom. The sweet buys the man's propeller cap, and the hero flies out of the
// open window. Down the rope he falls when it snaps; walking up to the man or out of the door
// gets him caught.
#include "stages/skeleton.h"

namespace slip {

class Stage44Manager final : public FormAStage {
 public:
  Stage44Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 44) {
    OnTap("Tap_Window1", [this] {
      window2.Show();
      Sound(Se::Slide);
    });
    OnTap("Tap_Window2", [this] {
      if (!usedRope) return;
      Swap(buka0, buka19);
      Play(Tap_Window2_2());
    });
    OnTap("Tap_Rope3", [this] { PickUp(rope3, "rope3"); });
    OnTap("Tap_Dorayaki", [this] { PickUp(dorayaki, "dorayaki"); });
    OnTap("Tap_Ossan7", [this] {
      Swap(buka0, buka3);
      Play(BossStop());
    });
    OnTap("Tap_Door1", [this] {
      Swap(buka0, buka6);
      Play(Tap_Door1_2());
    });
    OnDrop("dorayaki", "drop1", [this] {
      Swap(ossan7, ossan);
      Give("takecopter");
    });
    OnDrop("rope3", "drop2", [this] {
      rope4.Show();
      usedRope = true;
      Sound(Se::Swing);
    });
    OnDrop("takecopter", "drop2", [this] {
      Block(buka88);
      Sound(Se::Gust);
      After(Seconds(1), [this] { Clear(25, Jingle::Flying); });
    });
  }

 private:
  Sequence Tap_Window2_2() {
    Block();
    co_await Wait(Seconds(1));
    buka19.Hide();
    co_await Wait(Seconds(1));
    Swap(rope4, rope5);
    Sound(Se::Snap);
    co_await Wait(Seconds(1));
    Out(3, Jingle::KnockedOut);
  }

  // The hero goes up to the man, and the boss comes in behind him.
  Sequence BossStop() {
    Block();
    boss1.Show();
    buka3.MoveXTo(272, Seconds(0.5));
    co_await Wait(Seconds(0.5));
    boss1.MoveXTo(250, Seconds(2));
    co_await Wait(Seconds(2.5));
    Swap(boss1, boss2);
    Sound(Se::Caught);
    co_await Wait(Seconds(1));
    Out(1);
  }

  Sequence Tap_Door1_2() {
    Block();
    co_await Wait(Seconds(0.5));
    door2.Show();
    Sound(Se::Slide);
    co_await Wait(Seconds(0.8));
    Swap(buka6, buka7);
    Sound(Se::Shock);
    co_await Wait(Seconds(1));
    Out(1);
  }

  Object buka3 = Find("buka3");    // walking up to the man
  Object buka6 = Find("buka6");    // a hand on the door
  Object buka7 = Find("buka7");    // face to face with the boss in the doorway
  Object buka19 = Find("buka19");  // over the sill, on the rope
  Object buka88 = Find("buka88");  // lifting off in the propeller cap
  Object boss2 = Find("boss2");
  Object ossan = Find("ossan");    // eating the sweet, his cap given away
  Object ossan7 = Find("ossan7");  // in his propeller cap
  Object window2 = Find("window2");
  Object rope3 = Find("rope3");
  Object rope4 = Find("rope4");  // tied to the window and over the sill
  Object rope5 = Find("rope5");  // snapped
  Object dorayaki = Find("dorayaki");
  Object door2 = Find("door2");  // open, the boss in it
  bool usedRope = false;
};

SLIP_STAGE(Stage44Manager)

}  // namespace slip
