// A banana from the bin sends the attendant off his stand; with a chair in his place the hero
// is just the man at reception. Sitting at the bare stand gets him caught, and the tobacco
// brings the gorilla.
#include "stages/skeleton.h"

namespace slip {

class Stage4Manager final : public FormAStage {
 public:
  Stage4Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 4) {
    OnTap("TapTrash", [this](const Arg& rl) { TapTrash(rl.word == "R"); });
    OnTap("TapLocker1", [this](const Arg& rl) {
      Sound(Se::Clack);
      (rl.word == "R" ? locker1_R : locker1_L).Hide();
    });
    OnTap("TapLocker2", [this](const Arg& rl) {
      Sound(Se::Clack);
      (rl.word == "R" ? locker1_R : locker1_L).Show();
    });
    OnTap("TapBanana", [this] { PickUp(banana, "banana"); });
    // The gorilla waits until the player has read the tobacco's dialog.
    OnTap("TapTabaco", [this] {
      PickUp(tabaco, "tabaco");
      AfterDialog([this] {
        Block(buka7);
        gori1.Show();
        Play(GoriStop());
      });
    });
    OnTap("TapChair", [this] {
      chair2.Hide();
      Give("chair2");
    });
    OnTap("TapStand", &Stage4Manager::TapStand);
    OnDrop("banana", "drop1", &Stage4Manager::BananaToMan);
    OnDrop("chair2", "drop2", &Stage4Manager::ChairToStand, [this] { return usedBanana; });
  }

 private:
  void TapTrash(bool right) {
    Sound(Se::Thud);
    if (right) {
      Swap(trash3_R, trash4_R);
      banana.Show();
    } else {
      Swap(trash3_L, trash4_L);
    }
  }

  void BananaToMan() {
    blockPanel.Show();
    Swap(man1, man2);
    After(Seconds(1), [this] {
      man2.Hide();
      blockPanel.Hide();
      usedBanana = true;
    });
    Sound(Se::Place);
  }

  void ChairToStand() {
    Block(buka57);
    Swap(ota1, ota2);
    Passing walk{.to = {1200, -188}, .pose = buka57, .runTo = Vec2{-486, 133}, .during = [this] {
                   ota2.Hide();
                   ota3.Show();
                   ota4.Show();
                 }};
    Play(BossAway(walk, [this] {
      Clear(1, Jingle::ClearA, [this] {
        ctx.rt.SetInt(keys::kPicNew, 1);
        ctx.rt.SetInt(keys::kItemNew, 1);
      });
    }));
    Sound(Se::Place);
  }

  void TapStand() {
    if (!usedBanana) return;
    Block(buka3);
    boss1.Show().SetPos({-673, -180});
    Catch c{.to = {327, -188}, .catcher = boss2};
    Play(BossStop(c, [this] { Out(1); }));
    Sound(Se::Place);
  }

  Sequence GoriStop() {
    gori1.MoveTo({-630, 53}, Seconds(0.4));
    Sound(Se::Shock);
    co_await Wait(Seconds(0.9));
    Out(2);
  }

  Object buka2 = Find("buka2");
  Object buka3 = Find("buka3");    // at the bare stand
  Object buka7 = Find("buka7");    // frozen by the gorilla
  Object buka57 = Find("buka57");  // on the chair, the new man at reception
  Object boss2 = Find("boss2");
  Object man1 = Find("man1");
  Object man2 = Find("man2");  // taking the banana
  Object gori1 = Find("gori1");
  Object banana = Find("banana");
  Object tabaco = Find("tabaco");
  Object trash3_R = Find("trash3_R"), trash4_R = Find("trash4_R");  // closed, open
  Object trash3_L = Find("trash3_L"), trash4_L = Find("trash4_L");
  Object locker1_R = Find("locker1_R"), locker1_L = Find("locker1_L");  // the closed doors
  Object chair2 = Find("chair2");
  Object ota1 = Find("ota1"), ota2 = Find("ota2"), ota3 = Find("ota3"), ota4 = Find("ota4");
  bool usedBanana = false;
};

SLIP_STAGE(Stage4Manager)

}  // namespace slip
