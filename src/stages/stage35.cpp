// The festival hall: the scissors cut a face out of either poster. Wearing the idol's on stage,
// the hero is mobbed by fans as the boss walks past; wearing the drama coach's brings the coach
// over with a part for him; a bare face on stage is simply caught.
#include "stages/skeleton.h"

namespace slip {

class Stage35Manager final : public FormAStage {
 public:
  Stage35Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 35) {
    OnTap("Tap_Scissors", [this] { PickUp(scissors, "scissors"); });
    OnTap("Tap_Stand", [this] {
      Block(buka5);
      Sound(Se::Place);
      Play(BossStop({.to = {-500, boss1.Pos().y}, .walk = Seconds(1), .wait = Seconds(1.5), .catcher = boss2},
                    [this] { Out(1); }));
    });
    OnDrop("mask", "drop1", [this] {
      Block(buka76);
      girls.Show();
      Sound(Jingle::ClearA);
      Play(BossAway({.to = {500, boss1.Pos().y}}, [this] { Clear(19, Jingle::Stardom); }));
    });
    OnDrop("mask2", "drop1", [this] {
      Block(buka106);
      okama4.Show();
      Sound(Se::Place);
      Play(OkamaMove());
    });
    // The scissors cut and stay in the bar.
    OnDropKeep("scissors", "drop2", [this] { ScissorsToPoster("man"); });
    OnDropKeep("scissors", "drop3", [this] { ScissorsToPoster("okama"); });
  }

 private:
  void ScissorsToPoster(const std::string& posterType) {
    if (posterType == "man") {
      poster.Remove();
      Give("mask");
    } else if (posterType == "okama") {
      poster2.Remove();
      Give("mask2");
    }
  }

  Sequence OkamaMove() {
    okama4.MoveXTo(-300, Seconds(1));
    co_await Wait(Seconds(1.5));
    OutWith(34, 2, false);  // the coach's welcome is no failure
  }

  Object buka5 = Find("buka5");      // on the bare stage
  Object buka76 = Find("buka76");    // in the idol's face
  Object buka106 = Find("buka106");  // in the coach's face
  Object boss2 = Find("boss2");
  Object girls = Find("girls");    // the idol's fans
  Object okama4 = Find("okama4");  // the drama coach of the second poster
  Object poster = Find("poster"), poster2 = Find("poster2");
  Object scissors = Find("scissors");
};

SLIP_STAGE(Stage35Manager)

}  // namespace slip
