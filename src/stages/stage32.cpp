// The assembly yard. The lowered flag hangs over the bike's handlebar; hoisted, it frees it.
// The saddle is buried at one crack in the yard, a snake at the other. Handlebar and saddle on
// the red bike, in either order, and the hero rides off. Up on the assembly stand with the
// handlebar in hand, he is the first thing the boss sees.
#include "stages/skeleton.h"

namespace slip {

class Stage32Manager final : public FormAStage {
 public:
  Stage32Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 32) {
    OnTap("Tap_Pole", [this] {
      if (flagUp) return;
      Play(Tap_Pole_2());
      Sound(Se::Swish);
    });
    OnTap("Tap_Handle", [this] {
      if (!flagUp || getHandle) return;
      PickUp(handle, "handle");
      getHandle = true;
    });
    OnTap("Tap_Saddle", [this] { PickUp(saddle, "saddle"); });
    OnTap("Tap_Shovel", [this] { PickUp(shovel, "shovel"); });
    OnTap("Tap_Snake", [this] {
      PickUp(snake, "snake");
      AfterDialog([this] { SnakeOut(); });
    });
    OnTap("Tap_Stand2", &Stage32Manager::Tap_Stand2);
    // The shovel stays in the bar: there are two cracks to dig.
    OnDropKeep("shovel", "drop1", [this] { Dig(crack1_R, hole3_R); });
    OnDropKeep("shovel", "drop2", [this] { Dig(crack1_L, hole3_L); });
    OnDrop("handle", "drop3", [this] { Fit(bicycle3); });
    OnDrop("saddle", "drop3", [this] { Fit(bicycle4); });
  }

 private:
  Sequence Tap_Pole_2() {
    blockPanel.Show();
    Swap(buka0, buka14);
    flag2.MoveTo({flag2.Pos().x, 370}, Seconds(1));
    co_await Wait(Seconds(1));
    Swap(buka14, buka0);
    flagUp = true;
    blockPanel.Hide();
  }

  void Dig(Object crack, Object hole) {
    Swap(crack, hole);
    Sound(Se::Dig);
  }

  // The bare bike takes either part; the bike with one part, the other, and is whole. Which
  // bike stands there is the state.
  void Fit(Object withOnlyThis) {
    if (bicycle2.Shown()) {
      Swap(bicycle2, withOnlyThis);
    } else if (Object other = withOnlyThis == bicycle3 ? bicycle4 : bicycle3; other.Shown()) {
      other.Hide();
      Play(BicycleFix());
    }
    Sound(Se::Place);
  }

  Sequence BicycleFix() {
    Block();
    bicycle1.Show();
    co_await Wait(Seconds(0.5));
    buka0.Hide();
    Swap(bicycle1, buka104);
    buka104.MoveTo({200, buka104.Pos().y}, Seconds(1.5));
    Sound(Se::Dash);
    co_await Wait(Seconds(1.5));
    Clear(16);
  }

  void Tap_Stand2() {
    if (!flagUp || !getHandle) return;
    Block(buka10);
    Sound(Se::Place);
    boss1.Show();
    Play(BossStop({.to = {500, boss1.Pos().y}, .catcher = boss2}, [this] { Out(1); }));
  }

  void SnakeOut() {
    Block();
    Out(20, Jingle::PunchLine);
  }

  Object buka10 = Find("buka10");    // up on the stand
  Object buka14 = Find("buka14");    // hoisting the flag
  Object buka104 = Find("buka104");  // riding off
  Object boss2 = Find("boss2");
  Object shovel = Find("shovel"), handle = Find("handle"), saddle = Find("saddle"), snake = Find("snake");
  Object flag2 = Find("flag2");
  Object crack1_R = Find("crack1_R"), crack1_L = Find("crack1_L");
  Object hole3_R = Find("hole3_R"), hole3_L = Find("hole3_L");
  Object bicycle1 = Find("bicycle1");  // whole
  Object bicycle2 = Find("bicycle2");  // bare
  Object bicycle3 = Find("bicycle3");  // the handlebar only
  Object bicycle4 = Find("bicycle4");  // the saddle only
  bool flagUp = false;
  bool getHandle = false;
};

SLIP_STAGE(Stage32Manager)

}  // namespace slip
