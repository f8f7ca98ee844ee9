// The hose on the yard's tap points at the delinquent squatting by the wall. Turned the other
// way and left running across the path, it is waiting for the boss when he comes up to the
// bench, and the hero is off while he splutters.
#include "stages/skeleton.h"

namespace slip {

class Stage7Manager final : public FormAStage {
 public:
  Stage7Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 7) {
    OnTap("TapEventPoint", &Stage7Manager::TapEventPoint);
    OnTap("TapSuido", &Stage7Manager::TapSuido);
    OnTap("TapBench", &Stage7Manager::TapBench);
  }

 private:
  // A running hose stays where it points.
  void TapEventPoint() {
    if (waterShot) return;
    Sound(Se::Place);
    hoseNo = hoseNo == 2 ? 1 : 2;
    hose.SetPicture(hoseNo == 1 ? "props/hose-left" : "props/hose-right");
  }

  void TapSuido() {
    Swap(buka0, buka6);
    blockPanel.Show();
    if (hoseNo == 1) {
      uiManager->BtnsFalse();
      water1.Show();
      Play(OutFlow());
      Sound(Se::Jet);
      return;
    }
    // Turning the water off again is silent.
    waterShot = !waterShot;
    water2.SetShown(waterShot);
    if (waterShot) Sound(Se::Jet);
    After(Seconds(1.5), [this] {
      blockPanel.Hide();
      Swap(buka6, buka0);
    });
  }

  Sequence OutFlow() {
    co_await Wait(Seconds(2));
    water1.Hide();
    buka6.Hide();
    Swap(yanA3, yanA4);
    buka7.Show();
    Sound(Se::Shock);
    co_await Wait(Seconds(1.5));
    Out(4, static_cast<int>(Jingle::PunchLine));
  }

  void TapBench() {
    Block(buka4);
    boss1.Show();
    Play(BossStop());
    Sound(Se::Place);
  }

  // Whether the jet is still running when he gets to the bench decides it.
  Sequence BossStop() {
    boss1.Show().MoveTo({150, -13}, Seconds(1.4));
    co_await Wait(Seconds(1.9));
    if (!waterShot) {
      Swap(boss1, boss2);
      Sound(Se::Caught);
      co_await Wait(Seconds(1));
      Out(1);
      co_return;
    }
    water2.Hide();
    Swap(boss1, boss4);
    Sound(Se::Splash);
    co_await Wait(Seconds(0.5));
    Swap(buka4, buka2);
    Sound(Se::Hop);
    co_await Wait(Seconds(1.5));
    Sound(Se::Dash);
    buka2.MoveTo({-570, 40}, Seconds(1));
    co_await Wait(Seconds(1));
    Clear(2, Jingle::ClearB);
  }

  Object buka2 = Find("buka2");
  Object buka4 = Find("buka4");  // seated on the bench
  Object buka6 = Find("buka6");  // at the tap
  Object buka7 = Find("buka7");  // caught soaking the delinquent
  Object boss2 = Find("boss2");
  Object boss4 = Find("boss4");                         // splashed
  Object yanA3 = Find("yanA3"), yanA4 = Find("yanA4");  // squatting; soaked
  Object hose = Find("hose");
  Object water1 = Find("water1");  // the jet at the delinquent
  Object water2 = Find("water2");  // the jet across the path
  bool waterShot = false;
  int hoseNo = 1;  // 1: at the delinquent, 2: at the path
};

SLIP_STAGE(Stage7Manager)

}  // namespace slip
