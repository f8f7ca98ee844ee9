// The science club's yard: Ota guards his robot, and a rocket stands waiting for fuel. A book
// from the club's pile keeps Ota reading, so the robot can be tapped unseen for its gas; fuelled,
// the rocket takes the hero up and away. Touch the robot under Ota's eyes, or climb the empty
// rocket, and it ends there.
#include "stages/skeleton.h"

namespace slip {

class Stage71Manager final : public FormBStage {
 public:
  Stage71Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 71) {
    clearSound = Se::Whoosh;  // away into the sky
    // The club's pile of books: each tap hands out another.
    OnTap("TapBook", [this] { Give("book1"); });
    OnTap("TapRobo", &Stage71Manager::TapRobo);
    OnTap("TapRocket", [this] {
      Sound(Se::Place);
      Swap(buka0, buka2);
      Play(BossStopGO(2, -250, 1, Se::Shock));
    });
    OnDrop("book1", "drop1", [this] {
      Swap(ota1, ota3);
      useBook = true;
      Sound(Se::Place);
    });
    OnDrop("gas", "drop2", [this] {
      Swap(buka0, buka2);
      Sound(Se::Rocket);
      Play(CL());
    });
  }

 private:
  void TapRobo() {
    buka0.Hide();
    if (useBook) {
      Sound(Se::Robot);
      Swap(robo1, robo2);
      Give("gas");
      buka0.Show();
      return;
    }
    buka1.Show();
    Sound(Se::Caught);
    Swap(ota1, ota2);
    Play(GO(1.4));
  }

  // Up off the pad and out of sight, then across the sky far above.
  Sequence CL() {
    Block();
    flame.Show();
    smoke.Show().SetScale(0.4f).ScaleTo({0.8f, 0.8f}, Seconds(1.2), Ease::OutQuad);
    smoke.FadeTo(0, Seconds(4), Ease::InQuad);
    ShowAndMoveBy(rocket, {0, 1000}, Seconds(2));
    co_await Wait(Seconds(2));
    ShowAndMoveBy(rocket2, {1000, 0}, Seconds(5));
    co_await Wait(Seconds(5.5));
    Clear(43);
  }

  Sequence GO(double sec) {
    Block();
    co_await Wait(Seconds(sec));
    Out(46, 1, true);
  }

  Object buka1 = Find("buka1");                                          // caught at the robot
  Object buka2 = Find("buka2");                                          // clinging to the rocket
  Object robo1 = Find("robo1"), robo2 = Find("robo2");                   // before and after it gave its gas
  Object flame = Find("flame");                                          // under it once lit
  Object smoke = Find("smoke");                                          // left on the pad
  Object rocket = Find("rocket");                                        // on its pad
  Object rocket2 = Find("rocket2");                                      // far up, flying off
  Object ota1 = Find("ota1"), ota2 = Find("ota2"), ota3 = Find("ota3");  // watching; noticed; reading
  bool useBook = false;
};

SLIP_STAGE(Stage71Manager)

}  // namespace slip
