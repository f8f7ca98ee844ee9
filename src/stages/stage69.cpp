// The gym on a practice day: the team's player sits hurt on the bench while the gorilla coaches.
// The first-aid box sets him right; he leaves his kit behind, and in it on the bench the hero is
// one of the team as the boss walks by. The basketball, thrown before the cure at either of
// them, only brings the gorilla down on him; once the player is gone nobody wants it.
#include "stages/skeleton.h"

namespace slip {

class Stage69Manager final : public FormBStage {
 public:
  Stage69Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 69) {
    OnTap("TapMed", [this] { PickUp(itemMedbox, "medbox"); });
    OnTap("TapBall", [this] { PickUp(itemBall, "basketball"); });
    // The kit stays on the bench: each tap hands it out again.
    OnTap("TapBallUni", [this] { Give("basketUni"); });
    OnDrop("medbox", "drop1", [this] {
      Sound(Se::Place);
      Play(Move());
      cure = true;
    });
    OnDrop(
        "basketball", "drop1", [this] { GuyGori(); }, [this] { return !cure; });
    OnDrop(
        "basketball", "drop2", [this] { GOGori(); }, [this] { return !cure; });
    OnDrop("basketUni", "drop1", [this] {
      Sound(Se::Shock);
      Swap(buka0, buka3cl);
      Play(BossAwayCL(2, -200, 2));
    });
  }

 private:
  // The cured player goes off in his tee and leaves the kit on the bench.
  Sequence Move() {
    blockPanel.Show();
    guy1.Hide();
    ShowAndMoveBy(guy3, {-500, 0}, Seconds(3));
    itemBallUNI.Show();
    co_await Wait(Seconds(3));
    guy3.Hide();
    blockPanel.Hide();
  }

  // The ball at the hurt player knocks him off the bench, and the gorilla sees it.
  void GuyGori() {
    Block(buka1go);
    Play(Strip({{.hold = Seconds(0.5)},
                {Se::Basketball, guy1, guy2, Seconds(1)},
                {Se::Smack, guy2, guy2go2, Seconds(1.5)},
                {Se::Shock, gori1, gori4, Seconds(1)},
                {Se::Caught, buka1go, buka2go, Seconds(1.5)}},
               [this] { Out(2, 2, true); }));
  }

  void GOGori() {
    Block(buka1go);
    Play(Strip({{.hold = Seconds(0.5)},
                {Se::Basketball, gori1, gori2, Seconds(1.5)},
                {Se::Shock, gori2, gori3, Seconds(1)},
                {Se::Caught, buka1go, buka2go, Seconds(1.5)}},
               [this] { Out(2, 2, true); }));
  }

  Object itemMedbox = Find("itemMedbox"), itemBall = Find("itemBall");
  Object itemBallUNI = Find("itemBallUNI");             // the kit he left on the bench
  Object gori1 = Find("gori1"), gori2 = Find("gori2");  // coaching; hit by the ball
  Object gori3 = Find("gori3"), gori4 = Find("gori4");  // enraged by the ball; by the player's fall
  Object buka1go = Find("buka1go");                     // throwing the ball
  Object buka2go = Find("buka2go");                     // caught by the gorilla
  Object buka3cl = Find("buka3cl");                     // on the bench in the team's kit
  Object guy1 = Find("guy1"), guy2 = Find("guy2");      // hurt on the bench; hit by the ball
  Object guy2go2 = Find("guy2go2");                     // knocked off the bench
  Object guy3 = Find("guy3");                           // cured, walking off
  bool cure = false;
};

SLIP_STAGE(Stage69Manager)

}  // namespace slip
