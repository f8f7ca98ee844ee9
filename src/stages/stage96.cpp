// The frozen pond in the park: a branch sawn off the oak makes a fire on the ice, and the boss,
// leaping for the hero across it, comes down where the ice has thinned. A match to the oak
// brings Otsu running; a knock on the ice brings the boss.
#include "stages/skeleton.h"

namespace slip {

class Stage96Manager final : public FormBStage {
 public:
  Stage96Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 96) {
    clearJingle = Jingle::KnockedOut;
    // Whether the match and the saw go once taken is scene data.
    OnTap("TapMatch", [this] { Give("match"); });
    OnTap("TapSaw", [this] { Give("saw"); });
    // buka0 stays where he is: the knock is enough.
    OnTap("TapIce", [this] {
      Sound(Se::Place);
      Play(BossStopGO(1, -200));
    });
    // No drop looks at what was done before.
    OnDrop("match", "drop1", [this] {
      Play(Match());
      Sound(Se::Flare);
    });
    OnDrop("match", "drop3", [this] {
      Swap(buka0, buka4);
      Swap(ice2, ice3);
      Play(ThroughTheIce());
      Sound(Se::Flare);
    });
    OnDrop("saw", "drop1", [this] { Play(Saw()); });
    OnDrop("wood", "drop2", [this] {
      Sound(Se::Place);
      Swap(ice1, ice2);
    });
  }

 private:
  Sequence Saw() {
    blockPanel.Show();
    Swap(buka0, buka1);
    Sound(Se::Saw);
    co_await Wait(Seconds(1.5));
    Give("wood");
    blockPanel.Hide();
    Swap(tree1, tree2);
    Swap(buka1, buka0);
  }

  // The oak goes up and the gardener comes running.
  Sequence Match() {
    Block(buka3);
    Swap(tree1, tree3);
    ShowAndMoveBy(otsu, {300, 0}, Seconds(1));
    Sound(Se::Flare);
    co_await Wait(Seconds(1.5));
    Out(6, 2, true);
  }

  // The boss comes for the hero at the fire, leaps for him and goes through the thinned ice.
  Sequence ThroughTheIce() {
    co_await Wait(WalkUp(1, -200));
    Swap(boss1, boss2go);
    Sound(Se::Caught);
    co_await Wait(Seconds(1));
    Swap(boss2go, boss3);
    Sound(Se::Swing);
    ShowAndMoveBy(boss3, {0, 200}, Seconds(1));
    co_await Wait(Seconds(1));
    Swap(boss3, boss4);
    Sound(Se::Shock);
    co_await Wait(Seconds(1));
    Sound(Se::IceBreaks);
    boss4.Hide();
    Swap(ice3, ice4);
    co_await Wait(Seconds(2));
    Clear(52);
  }

  Object buka1 = Find("buka1");                                                // sawing
  Object buka3 = Find("buka3");                                                // by the burning oak
  Object buka4 = Find("buka4");                                                // lighting the wood
  Object ice1 = Find("ice1"), ice2 = Find("ice2");                             // bare, with the wood
  Object ice3 = Find("ice3"), ice4 = Find("ice4");                             // the wood burning, broken through
  Object tree1 = Find("tree1"), tree2 = Find("tree2"), tree3 = Find("tree3");  // whole, sawn, burning
  Object otsu = Find("otsu");
  Object boss3 = Find("boss3"), boss4 = Find("boss4");  // leaping, then falling
};

SLIP_STAGE(Stage96Manager)

}  // namespace slip
