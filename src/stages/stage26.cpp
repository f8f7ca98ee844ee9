// The classroom: beating the board eraser with a ruler raises such clouds of chalk dust that
// the boss walks past the hero inside them. Beating it by hand only whitens the hero; the
// lectern hides nobody from a boss coming in from the side, and the door opens onto him.
#include "stages/skeleton.h"

namespace slip {

class Stage26Manager final : public FormAStage {
 public:
  Stage26Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 26) {
    OnTap("Tap_Rular", [this] { PickUp(rular, "rular"); });
    OnTap("Tap_Podium1", &Stage26Manager::TapPodium1);
    OnTap("Tap_Door1", &Stage26Manager::TapDoor1);
    OnTap("Tap_Eraser1", &Stage26Manager::TapEraser1);
    OnDrop("rular", "drop1", [this] { Play(RularToEraser()); });
  }

 private:
  Sequence RularToEraser() {
    Block(buka60);
    eraser1.Hide();
    Sound(Se::Snap);
    co_await Wait(Seconds(1));
    boss1.SetPos({-1200, 88});
    Passing walk{.to = {300, 88},
                 .pose = buka60,
                 .runTo = Vec2{-980, buka2.Pos().y},
                 .during = [this] { Play(Dust()); },
                 .passed =
                     [this] {
                       for (auto& s : smokes) s.Hide();
                     }};
    Play(BossAway(walk, [this] { Clear(1); }));
  }

  // One cloud after another, each with its puff, while the boss is already on his way.
  Sequence Dust() {
    for (auto& s : smokes) {
      s.Show();
      Sound(Se::Snap);
      co_await Wait(Seconds(0.3));
    }
  }

  void TapPodium1() {
    Block(podium2);
    Sound(Se::Clunk);
    podium1.Hide();
    boss1.Show().SetPos({-800, -88});
    Play(BossStop({.to = {200, -88}, .catcher = boss2}, [this] { Out(1); }));
  }

  void TapDoor1() {
    Block(buka6);
    Play(Door1());
  }

  Sequence Door1() {
    co_await Wait(Seconds(0.8));
    door1.Hide();
    door2.Show();
    boss6.Show();
    Sound(Se::Slide);
    co_await Wait(Seconds(1));
    Swap(boss6, boss7);
    Swap(buka6, buka7);
    Sound(Se::Shock);
    co_await Wait(Seconds(1));
    Out(1);
  }

  void TapEraser1() {
    Block(buka61);
    eraser1.Hide();
    Swap(door1, door3);
    Play(Eraser1());
  }

  Sequence Eraser1() {
    Sound(Se::Place);
    co_await Wait(Seconds(1));
    Swap(buka61, buka62);
    co_await Wait(Seconds(1));
    door3.Hide();
    door2.Show();
    boss37.Show();
    Sound(Se::Slide);
    co_await Wait(Seconds(1.5));
    Out(14);
  }

  Object buka2 = Find("buka2");
  Object buka6 = Find("buka6");    // at the door
  Object buka7 = Find("buka7");    // caught there
  Object buka60 = Find("buka60");  // beating the eraser with the ruler
  Object buka61 = Find("buka61");  // beating it by hand
  Object buka62 = Find("buka62");  // white with chalk
  Object boss2 = Find("boss2");    // at the lectern
  Object boss6 = Find("boss6");    // in the doorway
  Object boss7 = Find("boss7");
  Object boss37 = Find("boss37");  // coming in on the chalky hero
  Object podium1 = Find("podium1");
  Object podium2 = Find("podium2");  // the hero crouched behind it, in full view from the side
  Object rular = Find("rular");
  Object eraser1 = Find("eraser1");
  Object door1 = Find("door1");
  Object door2 = Find("door2");  // open
  Object door3 = Find("door3");  // shut, the boss's shadow on its glass
  std::vector<Object> smokes = FindAll({"smokes0", "smokes1", "smokes2"});
};

SLIP_STAGE(Stage26Manager)

}  // namespace slip
