// The class photo in the gym: a folding chair for the new man who stands about with none, and
// the hero is one more of the staff in the first row as the boss walks past. Sitting down
// while the new man still stands, sitting with the students, or saying hello to Kou (whose
// hairpiece leaves him) ends badly.
#include "stages/skeleton.h"

namespace slip {

class Stage56Manager final : public FormBStage {
 public:
  Stage56Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 56) {
    OnTap("TapChair", [this] {
      PickUp(chair, "pipechair");
      Log("pipechair");
    });
    OnTap("TapSitGroup", [this] {
      Log("PressGroup");
      Swap(buka0, buka1);
      Sound(Se::Place);
      Play(BossStopGO(1, -200));
    });
    OnTap("TapSitGroup2", [this] {
      Sound(Se::Place);
      Swap(buka0, buka3go);
      Play(BossStopGO(2, -200));
    });
    OnTap("TapKou", [this] {
      Sound(Se::Place);
      Swap(buka0, buka2go);
      Swap(kou1, kou2);
      Play(KouMad());
    });
    OnDrop("pipechair", "drop1", [this] {
      Sound(Se::Place);
      Log("drop1");
      Swap(newguy1, newguy2);
      Swap(buka0, buka1);
      Play(BossAwayCL(1, -200, 2));
    });
    // The chair set down and sat on: its sound, and the sitting's own.
    OnDrop("pipechair", "drop2", [this] {
      Sound(Se::Place);
      Swap(buka0, buka4go);
      Sound(Se::Place);
      Play(BossStopGO(2, -200));
    });
  }

 private:
  Sequence KouMad() {
    Block();
    kouhair.MoveTo({kouhair.Pos().x, 190}, Seconds(1));
    co_await Wait(Seconds(1.9));
    Out(40, 2);
  }

  Object buka1 = Find("buka1");      // seated in the first row
  Object buka2go = Find("buka2go");  // saying hello to Kou
  Object buka3go = Find("buka3go");  // squeezed in with the students
  Object buka4go = Find("buka4go");  // on the chair among the students
  Object chair = Find("chair");
  Object kou1 = Find("kou1"), kou2 = Find("kou2");  // calm, enraged
  Object kouhair = Find("kouhair");                 // his hairpiece, over either pose
  Object newguy1 = Find("newguy1");                 // standing, no chair
  Object newguy2 = Find("newguy2");                 // seated on the chair
};

SLIP_STAGE(Stage56Manager)

}  // namespace slip
