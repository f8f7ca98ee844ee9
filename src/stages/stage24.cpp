// The cut-scene that opens the chain of stage 24: the pan along the corridor at five, the hero
// slipping out of the staff room behind the boss's newspaper (the boss sees him, and lets him go),
// then the boss's own chief running for it with the gorilla on his heels. No input; it loads
// the first scene of the chief's escape.
#include "stages/skeleton.h"

namespace slip {

class Stage24Manager final : public ChainStage {
 public:
  Stage24Manager(Scene& scene, GameContext& ctx) : ChainStage(scene, ctx, false) {}

 private:
  // The one start event of the chain.
  void OnStart() override {
    fadePanel.Show();
    Play(FadeIn([this] { Play(BackMove()); }));
    Music("no");
    ctx.hub.analytics.StartEvent("Stage24");
  }

  Sequence BackMove() {
    background.MoveTo({-360, 0}, Seconds(5));
    co_await Wait(Seconds(5));
    Play(BossMove());
  }

  Sequence BossMove() {
    door.SetPicture(kDoorOpen);
    Sound(Se::Slide);
    co_await Wait(Seconds(0.5));
    Swap(boss28, boss29);
    co_await Wait(Seconds(0.5));
    buka40.Show().MoveTo({485, 119}, Seconds(1.5));
    Sound(Se::Hop);
    co_await Wait(Seconds(2.5));
    Swap(buka40, buka41);
    Sound(Jingle::ClearA);
    co_await Wait(Seconds(0.5));
    buka41.MoveTo({875, 80}, Seconds(1.5));
    co_await Wait(Seconds(2));
    Swap(boss29, boss28);
    co_await Wait(Seconds(3.5));
    Swap(boss28, boss30);
    co_await Wait(Seconds(1));
    boss30.MoveTo({-140, -151}, Seconds(1));
    co_await Wait(Seconds(3.5));
    Play(BossAway());
  }

  Sequence BossAway() {
    bossB2.Show().MoveTo({900, -168}, Seconds(2));
    ctx.audio().SoundSE("SYSTEM", 2);
    co_await Wait(Seconds(2.5));
    gori1.Show().MoveTo({900, -33}, Seconds(2));
    Sound(Se::Shock);
    co_await Wait(Seconds(2.5));
    Load("Stage24a");
  }

  static constexpr const char* kDoorOpen = "props/door-open";

  Object background = Find("Background");
  Object door = Find("door");
  Object buka40 = Find("buka40");  // tiptoeing out of the staff room
  Object buka41 = Find("buka41");  // free, and off home
  Object boss28 = Find("boss28");  // behind his newspaper
  Object boss29 = Find("boss29");  // peeking over it
  Object boss30 = Find("boss30");  // off home too
  Object bossB2 = Find("bossB2");  // the chief, running for it
  Object gori1 = Find("gori1");
};

SLIP_STAGE(Stage24Manager)

}  // namespace slip
