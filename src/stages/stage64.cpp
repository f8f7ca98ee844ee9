// Sports day. In the red bib the hero is the third man the yankees' team was short of: three
// heaves and the rope snaps, the yankees go down, and the red team's gorilla hides his new teammate
// from the boss. The green bib is the other side to the gorilla; another go at the broken rope
// only makes a scene.
#include "stages/skeleton.h"

namespace slip {

class Stage64Manager final : public FormBStage {
 public:
  Stage64Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 64) {
    OnTap("TapRedBib", [this] { PickUp(red, "redbib"); });
    OnTap("TapGreenBib", [this] { PickUp(green, "greenbib"); });
    OnTap("TapGori", [this] {
      if (!isPull) return;
      Sound(Se::Place);
      Swap(buka0, buka3CL);
      Play(BossAwayCL(1, -200, 2));
    });
    OnTap("Pulls", [this] {
      if (!isPull) return;
      Swap(buka0, buka5go);
      Play(BossStopGO(2, -200, 1, Se::Shock));
    });
    OnDrop("redbib", "drop1", [this] {
      Sound(Se::Place);
      box2d.SetArea(false);
      Play(BukaPull());
      Swap(A1, A3);
      Swap(A2, A4);
      bib0.Show();
      isPull = true;
    });
    OnDrop("greenbib", "drop2", [this] {
      Play(Gori());
      Sound(Se::Place);
    });
  }

 private:
  Sequence BukaPull() {
    blockPanel.Show();
    buka0.Hide();
    for (int pull = 1;; ++pull) {
      yanA1.Show();
      yanB1.Show();
      yanA2.Hide();
      yanB2.Hide();
      Swap(buka3, buka2);
      co_await Wait(Seconds(0.5));
      Swap(yanA1, yanA2);
      Swap(yanB1, yanB2);
      Swap(buka2, buka3);
      if (pull == 3) break;
      co_await Wait(Seconds(0.5));
    }
    // The third heave goes straight into the snap.
    Sound(Se::Shock);
    wire1.MoveTo({200, wire1.Pos().y}, Seconds(0.5));
    co_await Wait(Seconds(1));
    Swap(wire1, wire2);
    Swap(yanA2, yanA3);
    Swap(yanB2, yanB3);
    Swap(buka3, buka0);
    Sound(Se::Cheers);
    co_await Wait(Seconds(1));
    blockPanel.Hide();
  }

  Sequence Gori() {
    Block(buka1go);
    co_await Wait(Seconds(1));
    Sound(Se::Caught);
    Swap(gori1, gori2);
    co_await Wait(Seconds(1.7));
    Out(2, 2, true);
  }

  Object red = Find("red"), green = Find("green");
  Object wire1 = Find("wire1"), wire2 = Find("wire2");  // the rope whole, and snapped
  Object A1 = Find("A1"), A2 = Find("A2");              // the spare rope end, the board one short
  Object A3 = Find("A3"), A4 = Find("A4");              // the board full, the team's pennant up
  Object box2d = Find("wire1");                         // the rope's drop area, spent once he joins
  Object buka1go = Find("buka1go");                     // in the green bib before the gorilla
  Object buka2 = Find("buka2"), buka3 = Find("buka3");  // on the rope: leaning back, heaving
  Object bib0 = Find("bib0");                           // the red bib on him, standing
  Object buka3CL = Find("buka3CL");                     // tucked behind the gorilla
  Object buka5go = Find("buka5go");                     // left holding the broken rope
  Object gori1 = Find("gori1"), gori2 = Find("gori2");  // arms folded, roused
  Object yanA1 = Find("yanA1"), yanA2 = Find("yanA2"), yanA3 = Find("yanA3");  // leaning, heaving, floored
  Object yanB1 = Find("yanB1"), yanB2 = Find("yanB2"), yanB3 = Find("yanB3");
  bool isPull = false;  // he has joined the tug
};

SLIP_STAGE(Stage64Manager)

}  // namespace slip
