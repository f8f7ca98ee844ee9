// The upstairs toilets, the boss in the end cubicle. A tank filled at the tap and set against
// his door shuts him in; a rope at the open window lets the hero down while he knocks to be let
// out. Without the tank he walks straight out; without the rope the window is a long drop.
#include <string>

#include "stages/skeleton.h"

namespace slip {

class Stage16Manager final : public FormAStage {
 public:
  Stage16Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 16) {
    OnTap("TapTank2", [this] { PickUp(tank2, "tank2"); });
    OnTap("TapRope1", [this] { PickUp(rope1, "rope"); });
    OnTap("TapToilet3", &Stage16Manager::TapToilet3);
    OnTap("TapWindow", &Stage16Manager::TapWindow);
    OnDrop("rope", "drop3", &Stage16Manager::RopeToEvent);
    OnDrop("tank2", "drop1", [this] { Give("tank"); });
    OnDrop("tank", "drop2", &Stage16Manager::TankToToilet);
  }

 private:
  // The door stays open and lets taps through to the tank behind it.
  void TapToilet3() {
    toilet3.SetPicture(toilet4).SetTappable(false);
    Sound(Se::Clack);
  }

  // The drop area only shows with the open window, so the rope is never spent on a shut one.
  void RopeToEvent() {
    if (windowNo != 2) return;
    windowNo = 0;
    rope2.Show();
    setRope = true;
    Sound(Se::Swing);
  }

  void TankToToilet() {
    tank1.Show();
    setTank = true;
    Sound(Se::Place);
  }

  void TapWindow() {
    if (windowNo == 1) {
      window1.SetPicture(window2);
      point.Show();
      windowNo = 2;
      Sound(Se::Slide);
    } else if (windowNo == 2) {
      Block(buka9);
      Sound(Se::Thud);
      Play(OutFlow("drop"));
    } else if (setTank) {
      Block(buka19);
      Play(ClearFlow());
    } else {
      Block(buka19);
      toilet1_L.SetPicture(toilet2);
      boss13.Show();
      Sound(Se::Clack);
      Play(OutFlow("boss"));
    }
  }

  // He knocks to be let out while the hero goes down the rope and the screen goes dark.
  Sequence ClearFlow() {
    for (int i = 1; i <= 7; ++i) {
      if (i == 3) {
        buka19.Hide();
        Play(FadeControl());
      }
      knock.Show();
      Sound(Se::Knock);
      co_await Wait(Seconds(0.4));
      knock.Hide();
      co_await Wait(Seconds(0.2));
    }
  }

  Sequence FadeControl() {
    fadePanel.Show();
    fadeRect.FadeTo(1, Seconds(3));
    co_await Wait(Seconds(3));
    fadePanel.Hide();
    Clear(7, Jingle::PunchLine);
  }

  Sequence OutFlow(std::string type) {
    co_await Wait(Seconds(1));
    if (type == "drop") {
      Out(3, Jingle::KnockedOut);
      co_return;
    }
    Swap(boss13, boss14);
    Sound(Se::Shock);
    co_await Wait(Seconds(0.5));
    Swap(buka19, buka20);
    co_await Wait(Seconds(1));
    Out(1);
  }

  static constexpr const char* toilet2 = "props/cubicle-open";  // the boss's door, flung open
  static constexpr const char* toilet4 = "props/cubicle-open";
  static constexpr const char* window2 = "props/toilet-window-open";

  Object buka9 = Find("buka9");    // out of the window with nothing to hold
  Object buka19 = Find("buka19");  // on the rope
  Object buka20 = Find("buka20");  // caught
  Object boss13 = Find("boss13");  // stepping out of his cubicle
  Object boss14 = Find("boss14");
  Object rope1 = Find("rope1"), rope2 = Find("rope2");  // lying; hung at the window
  Object tank1 = Find("tank1"), tank2 = Find("tank2");  // against his door; lying empty
  Object knock = Find("knock");
  Object toilet1_L = Find("toilet1_L");  // the boss's cubicle door
  Object toilet3 = Find("toilet3");      // the next cubicle's door
  Object window1 = Find("window1");
  Object point = Find("point");
  Object fadePanel = Find("fadePanel"), fadeRect = Find("fadeRect");
  bool setRope = false, setTank = false;
  int windowNo = 1;  // 1 shut, 2 open, 0 the rope hung
};

SLIP_STAGE(Stage16Manager)

}  // namespace slip
