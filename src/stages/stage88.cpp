// The school play's forest: scissors and a sheet of cardboard make a cardboard tree, and the
// hero stands in the scenery as the boss walks by. A plain sheet by the boxes hides nothing,
// and the gong on the stage only calls the boss over.
#include "stages/skeleton.h"

namespace slip {

class Stage88Manager final : public FormBStage {
 public:
  Stage88Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 88) {
    OnTap("TapSci", [this] {
      Give("scissors2");
      Gather(tree, "scissors2");
    });
    OnTap("TapCardBoard", [this] {
      Give("cardboard3");
      Gather(tree, "cardboard3");
    });
    OnTap("TapStage", [this] {
      Sound(Se::Shock);
      Play(BossStopGO(2, -200));
    });
    OnDrop("cardboard3", "drop1", [this] {
      Swap(buka0, buka1);
      Play(BossStopGO(1, -200));
      Sound(Se::Place);
    });
    OnDrop("treething", "drop2", [this] {
      Sound(Se::Place);
      Swap(buka0, buka3);
      Play(BossAwayCL(2, -200, 2));
    });
  }

 private:
  Recipe tree{{"scissors2", "cardboard3"}, "treething"};
  Object buka1 = Find("buka1");  // behind the plain sheet by the boxes
  Object buka3 = Find("buka3");  // a cardboard tree among the play's scenery
};

SLIP_STAGE(Stage88Manager)

}  // namespace slip
