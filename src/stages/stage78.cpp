// The bike shed: the spanner takes a bike's handlebar off, and on the pogo it makes a pogo stick
// that springs the hero clean out of the picture while the boss walks by below.
#include "stages/skeleton.h"

namespace slip {

class Stage78Manager final : public FormBStage {
 public:
  Stage78Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 78) {
    clearSound = Se::Whoosh;  // the hero whooshes off into the sky
    // The tool box and the pogo stay where they are, for another go.
    OnTap("TapSpan", [this] { Give("spanner"); });
    OnTap("TapPogo", [this] {
      Give("pogo");
      Gather(pogostick, "pogo");
    });
    OnTap("TapTool", [this] { Sound(Se::Clack); });
    OnTap("TapTram", [this] {
      Play(JumpGO());
      Play(BossStopGO(2, -200));
    });
    OnTap("TapBike", [this] { Play(Otsu()); });
    OnDrop("spanner", "drop1", [this] {
      Give("handle");
      Gather(pogostick, "handle");
      Swap(bike1, bike2);
    });
    OnDrop("pogostick", "drop2", [this] {
      Play(JumpCL());
      Play(BossAwayCL(2, -200, 43));
    });
  }

 private:
  Sequence JumpCL() {
    Swap(buka0, buka3);
    Sound(Se::Gust);
    Vec2 p = buka3.Pos();
    buka3.MoveTo({p.x, p.y + 1000}, Seconds(2));
    co_await Wait(Seconds(3));
  }

  Sequence JumpGO() {
    Swap(buka0, buka2);
    Vec2 p = buka2.Pos();
    buka2.MoveTo({p.x, p.y + 300}, Seconds(1));
    Sound(Se::Gust);
    co_await Wait(Seconds(1));
    buka2.MoveTo(p, Seconds(1));
    co_await Wait(Seconds(2));
  }

  Sequence Otsu() {
    Block();
    Sound(Se::Dash);
    buka0.Hide();
    Vec2 p = otsu.Pos();
    otsu.MoveTo({p.x + 500, p.y}, Seconds(1));
    co_await Wait(Seconds(2));
    Out(6, 2, true);
  }

  Object buka2 = Find("buka2");                         // bouncing on the trampoline
  Object buka3 = Find("buka3");                         // away on the pogo stick
  Object bike1 = Find("bike1"), bike2 = Find("bike2");  // with and without its handlebar
  Object otsu = Find("otsu");
  Recipe pogostick{{"pogo", "handle"}, "pogostick"};
};

SLIP_STAGE(Stage78Manager)

}  // namespace slip
