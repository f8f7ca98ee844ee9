// Two chemicals in the flask make a smoke screen, and the boss strolls past the cloud the hero
// hides in. Either chemical in Ota's beaker ruins the crystal he has grown for weeks.
#include "stages/skeleton.h"

namespace slip {

class Stage17Manager final : public FormAStage {
 public:
  Stage17Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 17) {
    OnTap("TapChamical1", [this] { PickUp(chemi1, "chemical1"); });
    OnTap("TapChamical2", [this] { PickUp(chemi2, "chemical2"); });
    for (const char* chemical : {"chemical1", "chemical2"}) {
      OnDrop(chemical, "drop1", &Stage17Manager::ChemiToBeaker);
      OnDrop(chemical, "drop2", &Stage17Manager::ChemiToFlask);
    }
  }

 private:
  void ChemiToFlask() {
    Swap(buka0, buka24);
    Play(ChemiToFlask_2());
    Sound(Se::Pour);
  }

  Sequence ChemiToFlask_2() {
    if (!setFlask) co_return;
    blockPanel.Show();
    if (usedChemi == 0) {
      flask1.Hide();
      co_await Wait(Seconds(1));
      flask2.Show();
      Swap(buka24, buka0);
      ++usedChemi;
      blockPanel.Hide();
      co_return;
    }
    uiManager->BtnsFalse();
    flask2.Hide();
    co_await Wait(Seconds(1));
    smoke[0].Show();
    Sound(Se::Smoke);
    co_await Wait(Seconds(0.3));
    smoke[1].Show();
    co_await Wait(Seconds(0.3));
    smoke[2].Show();
    boss1.Show();
    Play(Mokumoku());
    Passing walk{.to = {1000, -185}, .pose = buka24, .runTo = Vec2{-396, -140}};
    Play(BossAway(walk, [this] { Clear(8, Jingle::Eerie); }));
  }

  // The cloud keeps billowing while the boss walks by.
  Sequence Mokumoku() {
    for (std::size_t i = 3; i < smoke.size(); ++i) {
      co_await Wait(Seconds(0.3));
      smoke[i].Show();
    }
  }

  void ChemiToBeaker() {
    Block();
    Sound(Se::Pour);
    buka0.Hide();
    beaker.Hide();
    buka25.Show();
    Play(OutFlow());
  }

  Sequence OutFlow() {
    co_await Wait(Seconds(0.5));
    ota5.SetPicture(ota6);
    Sound(Se::Shock);
    co_await Wait(Seconds(1));
    Out(7, static_cast<int>(Jingle::Scandal));
  }

  Object buka2 = Find("buka2");
  Object buka24 = Find("buka24");  // pouring into the flask in his hand
  Object buka25 = Find("buka25");  // pouring into Ota's beaker
  Object ota5 = Find("ota5");
  const std::string ota6 = "figure:ota shock shock sweat exclaim";
  Object beaker = Find("beaker");
  Object chemi1 = Find("chemi1"), chemi2 = Find("chemi2");
  Object flask1 = Find("flask1");
  Object flask2 = Find("flask2");  // gone violet with the first chemical
  std::vector<Object> smoke =
      FindAll({"smoke1_1", "smoke1_2", "smoke1_3", "smoke1_4", "smoke1_5", "smoke1_6", "smoke1_7", "smoke1_8",
               "smoke1_9", "smoke1_10", "smoke1_11", "smoke1_12", "smoke1_13"});
  bool setFlask = true;
  int usedChemi = 0;
};

SLIP_STAGE(Stage17Manager)

}  // namespace slip
