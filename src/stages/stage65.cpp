// The gym with the high gallery. A bamboo pole, a bundle of sticks and the man's staff lash into
// a ladder; set up under the gallery's gap it takes the hero above the boss's eye line as he walks
// past. The mat hides nobody, and the bare wall is just a place to be caught.
#include "stages/skeleton.h"

namespace slip {

class Stage65Manager final : public FormBStage {
 public:
  Stage65Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 65) {
    OnTap("TapStickLong", [this] {
      PickUp(stick2long, "sticklong");
      Gather(ladderParts);
    });
    OnTap("TapStickGroup", [this] {
      PickUp(stick3g, "stickgroup");
      Gather(ladderParts);
    });
    OnTap("TapStickMan", [this] {
      stick1man.Remove();
      bo2.Show();
      Give("stickman");
      Gather(ladderParts);
    });
    OnTap("TapMat", [this] {
      Swap(buka0, buka1go);
      Play(BossStopGO(1, -200));
    });
    OnTap("TapPoint", [this] {
      Swap(buka0, buka2go);
      Play(BossStopGO(2, -200));
    });
    OnDrop("ladder", "drop1", [this] {
      Sound(Se::Ladder);
      buka0.Hide();
      Play(BukaCL());
    });
  }

 private:
  Sequence BukaCL() {
    Block();
    ladder.Show();
    buka3cl.Show().MoveTo({394, 245}, Seconds(2));
    Sound(Se::Ladder);
    co_await Wait(Seconds(2));
    Swap(buka3cl, buka4cl);
    co_await Wait(Seconds(1));
    Play(BossAwayCL(2, -200, 37));
  }

  Object stick1man = Find("stick1man");
  Object stick2long = Find("stick2long");
  Object stick3g = Find("stick3g");
  Object ladder = Find("ladder");                               // lashed up under the gallery
  Object bo2 = Find("bo2");                                     // the man, his staff gone
  Object buka1go = Find("buka1go");                             // curled up on the mat
  Object buka2go = Find("buka2go");                             // at the bare wall
  Object buka3cl = Find("buka3cl"), buka4cl = Find("buka4cl");  // climbing, up on the gallery
  Recipe ladderParts{{"sticklong", "stickman", "stickgroup"}, "ladder"};
};

SLIP_STAGE(Stage65Manager)

}  // namespace slip
