// The tennis court. A banana gets Ota off the umpire's chair and another gets the yan off
// guard; in the umpire's outfit the hero takes the chair and the boss walks past. Climbing up
// under the yan's eye earns a tennis ball to the head; sitting there bare-faced, the boss.
#include "stages/skeleton.h"

namespace slip {

class Stage31Manager final : public FormAStage {
 public:
  Stage31Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 31) {
    OnTap("Tap_Banana_R", [this] { PickUp(banana_R, "banana"); });
    OnTap("Tap_Banana_L", [this] { PickUp(banana_L, "banana"); });
    OnTap("Tap_Refereesit", [this] { PickUp(refereesit, "refereesuit"); });
    OnTap("Tap_Tools1", [this] {
      tools1.Hide();
      Sound(Se::Clack);
    });
    OnTap("Tap_Trash1", [this] {
      Swap(trash1, trash2);
      Sound(Se::Knocked);
    });
    OnTap("Tap_Seat", &Stage31Manager::Tap_Seat);
    OnDrop("banana", "drop1", [this] { Play(BananaToOta22()); });
    OnDrop("banana", "drop3", &Stage31Manager::BananaToYanA19);
    OnDrop("refereesuit", "drop2", &Stage31Manager::RefereesitToSeat, [this] { return usedBananaToOta; });
  }

 private:
  void Tap_Seat() {
    if (!usedBananaToOta) return;
    if (!usedBananaToYan) {
      Play(CrashBuka());
      return;
    }
    Block(buka66);
    boss1.Show();
    Sound(Se::Hop);
    Play(BossStop({.to = {-100, boss1.Pos().y}, .catcher = boss2}, [this] { Out(1); }));
  }

  Sequence BananaToOta22() {
    blockPanel.Show();
    Swap(ota22, ota23);
    Sound(Se::Place);
    co_await Wait(Seconds(1));
    ota23.Hide();
    usedBananaToOta = true;
    blockPanel.Hide();
  }

  void BananaToYanA19() {
    blockPanel.Show();
    Swap(yanA19, yanA27);
    Sound(Se::Place);
    After(Seconds(1), [this] {
      yanA27.Hide();
      usedBananaToYan = true;
      blockPanel.Hide();
    });
  }

  void RefereesitToSeat() {
    Block();
    if (!usedBananaToYan) {
      Play(CrashBuka());
      return;
    }
    Swap(buka0, buka65);
    Sound(Se::Hop);
    Play(BossAway({.to = {400, boss1.Pos().y}, .pose = buka65}, [this] { Clear(15); }));
  }

  // Half-way up the ladder the yan's ball catches him.
  Sequence CrashBuka() {
    Block(buka67);
    Swap(yanA19, yanA20);
    buka67.MoveTo({buka67.Pos().x, -80}, Seconds(0.5));
    co_await Wait(Seconds(0.4));
    Swap(yanA20, yanA21);
    tennisball.Show().MoveTo({-140, tennisball.Pos().y}, Seconds(0.1));
    Swap(buka67, buka68);
    Sound(Se::Smack);
    co_await Wait(Seconds(1));
    tennisball.Hide();
    Swap(buka68, buka69);
    Sound(Se::Thud);
    co_await Wait(Seconds(1));
    Out(3, Jingle::KnockedOut);
  }

  Object buka65 = Find("buka65");                                                    // on the chair as the umpire
  Object buka66 = Find("buka66");                                                    // on the chair as himself
  Object buka67 = Find("buka67"), buka68 = Find("buka68"), buka69 = Find("buka69");  // climbing, hit, fallen
  Object boss2 = Find("boss2");
  Object yanA19 = Find("yanA19");                           // on guard
  Object yanA20 = Find("yanA20"), yanA21 = Find("yanA21");  // aiming, throwing
  Object yanA27 = Find("yanA27");                           // eating the banana
  Object ota22 = Find("ota22"), ota23 = Find("ota23");      // on the chair, eating
  Object trash1 = Find("trash1"), trash2 = Find("trash2");  // standing, knocked over
  Object tennisball = Find("tennisball");
  Object tools1 = Find("tools1");
  Object refereesit = Find("refereesit");
  Object banana_R = Find("banana_R"), banana_L = Find("banana_L");
  bool usedBananaToOta = false, usedBananaToYan = false;
};

SLIP_STAGE(Stage31Manager)

}  // namespace slip
