// The delinquent stands in the corridor with two full buckets as his punishment. Take them off
// him and stand there in his place: the boss walks past a punished boy. The cleaners' empty
// buckets give the hero away, and the staff room door hides the PE teacher.
#include "stages/skeleton.h"

namespace slip {

class Stage5Manager final : public FormAStage {
 public:
  Stage5Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 5) {
    OnTap("TapYanA", &Stage5Manager::TapYanA);
    OnTap("TapBuckets2", [this] { PickUp(buckets2, "buckets2"); });
    OnTap("TapDoor", &Stage5Manager::TapDoor);
    OnDrop("buckets2", "drop1", [this] { ToPoint(buka56, false); });
    OnDrop("buckets", "drop1", [this] { ToPoint(buka8, true); });
  }

 private:
  // The arrows stay: the hero only steps up to the delinquent.
  void TapYanA() {
    blockPanel.Show();
    Swap(buka0, buka6);
    Sound(Se::Place);
    buka6.SetPos({333, 140});
    After(Seconds(1), [this] {
      blockPanel.Hide();
      Give("buckets");
      AfterDialog([this] {
        blockPanel.Show();
        buka6.Hide();
        Swap(yanA1, yanA2);
        buka0.Show();
        Play(YanAway());
      });
    });
  }

  // Free of his buckets, he is off down the corridor, to the clear jingle.
  Sequence YanAway() {
    Sound(Jingle::ClearA);
    co_await Wait(Seconds(1));
    yanA2.MoveTo({-200, 91}, Seconds(0.8));
    co_await Wait(Seconds(0.8));
    yanA2.Hide();
    blockPanel.Hide();
  }

  // His full buckets pass for the punishment; the cleaners' empty ones do not.
  void ToPoint(Object pose, bool clear) {
    Block(pose);
    boss1.Show();
    if (clear) {
      Passing walk{.to = {1297, -61}, .pose = pose, .runTo = Vec2{-434, 158}};
      Play(BossAway(walk, [this] { Clear(1); }));
    } else {
      boss1.SetPos({-500, -61});
      Catch c{.to = {200, -61}, .walk = Seconds(1.4), .wait = Seconds(1.9), .catcher = boss2};
      Play(BossStop(c, [this] { Out(1); }));
    }
    Sound(Se::Place);
  }

  void TapDoor() {
    Block(buka6);
    buka6.SetPos({-464, 200});
    Sound(Se::Place);
    Play(OutFlow());
  }

  Sequence OutFlow() {
    co_await Wait(Seconds(1));
    door1.Hide();
    Sound(Se::Slide);
    co_await Wait(Seconds(0.5));
    Swap(buka6, buka7);
    Sound(Se::Shock);
    co_await Wait(Seconds(1));
    Out(2);
  }

  Object buka6 = Find("buka6");    // walking up, to the delinquent or to the door
  Object buka7 = Find("buka7");    // face to face with the PE teacher
  Object buka8 = Find("buka8");    // on the spot with the delinquent's full buckets
  Object buka56 = Find("buka56");  // on the spot with the cleaners' empty ones
  Object boss2 = Find("boss2");
  Object yanA1 = Find("yanA1"), yanA2 = Find("yanA2");  // punished; walking off
  Object door1 = Find("door1");
  Object buckets2 = Find("buckets2");
};

SLIP_STAGE(Stage5Manager)

}  // namespace slip
