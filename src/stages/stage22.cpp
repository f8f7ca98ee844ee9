// The upstairs boys' toilet. Three belts off three pairs of trousers make one strap long enough
// to climb down from the window; the cistern's old rope snaps. Jumping with nothing hung, or
// hiding in the cubicle, ends badly.
#include <string>

#include "stages/skeleton.h"

namespace slip {

class Stage22Manager final : public FormAStage {
 public:
  Stage22Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 22) {
    OnTap("TapPants", [this](const Arg& man) { TapPants(man.word); });
    OnTap("TapWindow", &Stage22Manager::TapWindow);
    OnTap("TapToilet1", &Stage22Manager::TapToilet1);
    OnTap("TapToilet3", &Stage22Manager::TapToilet3);
    OnTap("TapRope3", [this] {
      PickUp(rope3, "rope3");
      ropeTaken = true;
    });
    OnDrop("belts", "drop1", &Stage22Manager::BeltsTpWindow, [this] { return windowOpen && !usedRope; });
    OnDrop("rope3", "drop1", &Stage22Manager::RopeTpWindow, [this] { return windowOpen && !usedBelt; });
  }

 private:
  // Each pair of trousers gives its belt once and then takes no more taps, so however the merge
  // goes there are only ever three belts.
  void TapPants(const std::string& man) {
    Object pants;
    bool* taken = nullptr;
    const char* dropped = pants2;
    if (man == "yanA") {
      pants = pants1_L, taken = &getBelt_A;
    } else if (man == "yanB") {
      pants = pants1_R, taken = &getBelt_B;
    } else if (man == "ota") {
      pants = pants3, taken = &getBelt_Ota, dropped = pants4;
    }
    if (!taken || *taken) return;
    *taken = true;
    pants.SetPicture(dropped).SetTappable(false);
    Give("belt1");
    Gather(belts);
  }

  // Once the rope is out, the cistern is just a cistern.
  void TapToilet3() {
    if (ropeTaken) return;
    toilet3.SetPicture(toilet4);
    rope3.Show();
    Sound(Se::Clack);
  }

  void BeltsTpWindow() {
    belt3.Show();
    usedBelt = true;
    Sound(Se::Swing);
  }

  void RopeTpWindow() {
    rope4.Show();
    usedRope = true;
    Sound(Se::Swing);
  }

  void TapWindow() {
    if (!windowOpen) {
      window.SetPicture(window2);
      windowOpen = true;
      Sound(Se::Slide);
      return;
    }
    Block();
    if (usedBelt || usedRope) {
      Play(OutWindow(usedBelt));
      return;
    }
    Swap(buka0, buka9);
    After(Seconds(1), [this] { Out(3, Jingle::KnockedOut); });
    Sound(Se::Thud);
  }

  Sequence OutWindow(bool clear) {
    Swap(buka0, buka19);
    co_await Wait(Seconds(1));
    buka19.Hide();
    if (clear) {
      Sound(Se::Place);
      co_await Wait(Seconds(0.5));
      Clear(11);
      co_return;
    }
    co_await Wait(Seconds(0.5));
    Swap(rope4, rope5);
    Sound(Se::Snap);
    co_await Wait(Seconds(1));
    Out(3, Jingle::KnockedOut);
  }

  void TapToilet1() {
    Block(buka6);
    Sound(Se::Place);
    Play(OutFlow());
  }

  // Whoever hides in the cubicle is the one the boss finds when he yanks its door open.
  Sequence OutFlow() {
    co_await Wait(Seconds(0.5));
    toilet1.SetPicture(toilet2);
    boss21.Show();
    Sound(Se::Clack);
    co_await Wait(Seconds(1));
    Swap(boss21, boss22);
    Sound(Se::Shock);
    Swap(buka6, buka7);
    co_await Wait(Seconds(1));
    Out(10);
  }

  static constexpr const char* window2 = "props/frosted-window-open";
  static constexpr const char* pants2 = "props/trousers-down";
  static constexpr const char* pants4 = "props/jeans-down";
  static constexpr const char* toilet2 = "props/stall-door-open";
  static constexpr const char* toilet4 = "props/high-cistern-open";

  Object buka6 = Find("buka6");    // in the cubicle
  Object buka7 = Find("buka7");    // found there
  Object buka9 = Find("buka9");    // jumping with nothing to hold
  Object buka19 = Find("buka19");  // climbing out
  Object boss21 = Find("boss21");  // opening the cubicle
  Object boss22 = Find("boss22");
  Object rope3 = Find("rope3");                         // in the cistern
  Object rope4 = Find("rope4"), rope5 = Find("rope5");  // hung at the window; snapped
  Object belt3 = Find("belt3");                         // the belts hung at the window
  Object window = Find("window");
  Object pants1_L = Find("pants1_L"), pants1_R = Find("pants1_R"), pants3 = Find("pants3");
  Object toilet1 = Find("toilet1");  // the cubicle door
  Object toilet3 = Find("toilet3");  // the cistern
  Recipe belts{.parts = {"belt1", "belt1", "belt1"}, .result = "belts"};
  bool getBelt_A = false, getBelt_B = false, getBelt_Ota = false;
  bool windowOpen = false;
  bool usedRope = false, usedBelt = false;
  bool ropeTaken = false;
};

SLIP_STAGE(Stage22Manager)

}  // namespace slip
