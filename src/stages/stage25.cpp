// The gym storeroom: curled up in the ball basket the hero is one more ball, and the boss walks
// past. Rummaging in the heap of gym things finds the gorilla asleep behind it; the window,
// once open, is a long way above the flower bed.
#include "stages/skeleton.h"

namespace slip {

class Stage25Manager final : public FormAStage {
 public:
  Stage25Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 25) {
    OnTap("Tap_Ballbusket1", &Stage25Manager::TapBallbasket1);
    OnTap("Tap_Tool3", &Stage25Manager::TapTool3);
    // Opening the window ends nothing: it only uncovers the open one behind it.
    OnTap("Tap_Window1", [this] {
      window1.Hide();
      Sound(Se::Slide);
    });
    OnTap("Tap_Window2", &Stage25Manager::TapWindow2);
  }

 private:
  void TapBallbasket1() {
    Block(ballbasket2);
    ballbasket1.Hide();
    Sound(Se::Clack);
    Passing walk{
        .to = {1200, -113}, .pose = ballbasket2, .runTo = Vec2{-453, -52}, .passed = [this] { ballbasket1.Show(); }};
    Play(BossAway(walk, [this] { Clear(1); }));
  }

  void TapTool3() {
    Block(buka6);
    Play(Tools3());
  }

  Sequence Tools3() {
    Sound(Se::Clack);
    tools3.Hide();
    co_await Wait(Seconds(1));
    Swap(buka6, buka7);
    Sound(Se::Shock);
    co_await Wait(Seconds(1));
    Out(2);
  }

  void TapWindow2() {
    Block(buka19);
    Sound(Se::Hop);
    Play(Window2());
  }

  Sequence Window2() {
    co_await Wait(Seconds(1));
    buka19.Hide();  // over the sill and gone
    co_await Wait(Seconds(1));
    Out(13);
  }

  Object buka6 = Find("buka6");    // pulling at the heap
  Object buka7 = Find("buka7");    // face to face with the gorilla behind it
  Object buka19 = Find("buka19");  // a leg over the sill
  Object tools3 = Find("tools3");
  Object ballbasket1 = Find("ballbasket1");
  Object ballbasket2 = Find("ballbasket2");  // the hero curled up among the balls
  Object window1 = Find("window1");          // shut
};

SLIP_STAGE(Stage25Manager)

}  // namespace slip
