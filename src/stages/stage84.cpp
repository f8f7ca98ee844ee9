// The barber's shop: paper beats the yan's scissors, the cape makes a customer of the man, and
// with the scissors at his head the hero is the barber; the boss stops, looks, and is fooled.
#include "stages/skeleton.h"

namespace slip {

class Stage84Manager final : public FormBStage {
 public:
  Stage84Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 84) {
    // The paper and the cape leave the scene on their own tap (scene data).
    OnTap("TapPaper", [this] { Give("paper5"); });
    OnTap("TapCape", [this] { Give("cape"); });
    OnTap("TapYan", [this] {
      Sound(Se::Place);
      Play(BossStopGO(1, -200));
    });
    OnTap("TapMan", [this] { Play(BossStopGO(2, -200)); });
    // Paper wraps scissors: the yan hands his over, again for every sheet.
    OnDrop("paper5", "drop1", [this] {
      Swap(yan1, yan2);
      Give("scissors2");
    });
    OnDrop("cape", "drop2", [this] {
      Sound(Se::Swish);
      Swap(man1, man2);
      iscap = true;
    });
    OnDrop("scissors2", "drop2", &Stage84Manager::Snip, [this] { return iscap; });
  }

 private:
  void Snip() {
    Sound(Se::Scissors);
    Swap(buka0, bukaCL);
    Swap(man2, man3);
    Play(BossLooks());
  }

  // The walk and stop of the catch, but the boss sees only a barber at work.
  Sequence BossLooks() {
    co_await Wait(WalkUp(2, -200));
    Swap(boss1, boss2go);
    Sound(Se::Caught);
    co_await Wait(Seconds(1.5));
    ClearWith(45, Jingle::ClearA, true);
  }

  Object bukaCL = Find("bukaCL");                   // the barber, scissors at the man's head
  Object yan1 = Find("yan1"), yan2 = Find("yan2");  // before and after the paper
  Object man1 = Find("man1");
  Object man2 = Find("man2");  // in the cape
  Object man3 = Find("man3");  // shorn
  bool iscap = false;
};

SLIP_STAGE(Stage84Manager)

}  // namespace slip
