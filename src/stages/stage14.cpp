// The running track. A lunch for the delinquent lets Ota eat his banana in peace, and the skin
// is left over. With a hurdle and the skin on the boss's path, the starter's pistol sends him
// over the one and down on the other; with either alone, or neither, he reaches the hero.
#include <string>

#include "stages/skeleton.h"

namespace slip {

class Stage14Manager final : public FormAStage {
 public:
  Stage14Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 14) {
    OnTap("TapHurdles", &Stage14Manager::TapHurdles);
    OnTap("TapBento", [this] { PickUp(bento1, "bento1"); });
    OnTap("TapBanana", &Stage14Manager::TapBanana);
    OnTap("TapStand", &Stage14Manager::TapStand);
    OnDrop("banana2", "drop1", &Stage14Manager::BananaToPoint);
    OnDrop("hurdle", "drop1", &Stage14Manager::HurdleToPoint);
    OnDrop("bento1", "drop2", &Stage14Manager::BentoToYan);
  }

 private:
  // The tap area over the hurdles goes with them, so they are handed out once.
  void TapHurdles() {
    hurdle_1.Hide();
    hurdle_2.Remove();
    point1.Remove();
    Give("hurdle");
  }

  void TapBanana() {
    if (getBanana) return;
    banana2.Hide();
    point2.Remove();
    Give("banana2");
    getBanana = true;
  }

  void BananaToPoint() {
    banana2.Show().SetPos({500, -220});
    setBanana = true;
    Sound(Se::Place);
  }

  void HurdleToPoint() {
    hurdle_1.Show().SetPos({280, -150});
    setHurdle = true;
    Sound(Se::Place);
  }

  // The arrows stay: only the taps wait while the delinquent takes the lunch.
  void BentoToYan() {
    blockPanel.Show();
    Swap(yanA3, yanA11);
    After(Seconds(1.5), [this] {
      Swap(yanA11, yanA12);
      banana2.Show();
      point2.Show();
      Swap(ota2, ota4);
      blockPanel.Hide();
      Sound(Se::Place);
    });
    Sound(Se::Hop);
  }

  void TapStand() {
    Block(buka15);
    Sound(Se::Pistol);
    if (setBanana || setHurdle) {
      Play(BossRunJump());
    } else {
      Play(BossStop());
    }
  }

  Sequence BossRunJump() {
    boss9.Show().MoveTo({140, -120}, Seconds(0.6));
    co_await Wait(Seconds(0.6));
    boss9.Hide();
    if (!setHurdle) boss10.SetPos({457, 2});  // with a hurdle he is in the air above it
    boss10.Show();
    Sound(Se::Hop);
    if (setBanana && setHurdle) {
      Play(BossStack());
    } else {
      Play(OutFlow(setHurdle ? "hurdle" : "banana"));
    }
  }

  Sequence BossStack() {
    co_await Wait(Seconds(0.5));
    boss10.Hide();
    banana2.Hide();
    boss11.Show();
    Sound(Se::Thud);
    co_await Wait(Seconds(1));
    Swap(boss11, boss12);
    Sound(Jingle::Sting);  // the fall
    co_await Wait(Seconds(0.5));
    Swap(buka15, buka2);
    Sound(Se::Hop);
    co_await Wait(Seconds(1.5));
    Sound(Se::Dash);
    buka2.MoveTo({-472, 41}, Seconds(1));
    co_await Wait(Seconds(1));
    Clear(2, Jingle::ClearB);
  }

  Sequence BossStop() {
    boss1.Show().MoveTo({500, -120}, Seconds(1.32));
    co_await Wait(Seconds(1.32));
    Play(OutFlow("none"));
  }

  Sequence OutFlow(std::string type) {
    co_await Wait(Seconds(1));
    if (type == "hurdle") {
      Swap(boss10, boss15);
      Sound(Se::Shock);
    } else if (type == "banana") {
      boss10.Hide();
      boss15.SetPos({560, -125}).Show();
      Sound(Se::Shock);
    } else {
      Swap(boss1, boss2);
      Sound(Se::Caught);
    }
    co_await Wait(Seconds(1));
    Out(1);
  }

  Object buka2 = Find("buka2");
  Object buka15 = Find("buka15");  // up on the stand with the pistol
  Object boss2 = Find("boss2");
  Object boss9 = Find("boss9");                     // running up
  Object boss10 = Find("boss10");                   // over the hurdle, or running on
  Object boss11 = Find("boss11");                   // slipping
  Object boss12 = Find("boss12");                   // down
  Object boss15 = Find("boss15");                   // at the hero after one of the two
  Object ota2 = Find("ota2"), ota4 = Find("ota4");  // guarding his banana; eating it
  Object yanA3 = Find("yanA3"), yanA11 = Find("yanA11"), yanA12 = Find("yanA12");
  Object bento1 = Find("bento1");
  Object banana2 = Find("banana2");
  Object hurdle_1 = Find("hurdle_1"), hurdle_2 = Find("hurdle_2");
  Object point1 = Find("point1"), point2 = Find("point2");
  bool getBanana = false;
  bool setHurdle = false, setBanana = false;
};

SLIP_STAGE(Stage14Manager)

}  // namespace slip
