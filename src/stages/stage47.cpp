// The film set: with the battery the camera rolls, and a man in dark glasses in the star's chair
// is the star the boss walks past on tiptoe. Dark glasses before a dead camera fool nobody, a
// plain sit is just the hero skiving, and the cheering set brings the fan.
#include "stages/skeleton.h"

namespace slip {

class Stage47Manager final : public FormAStage {
 public:
  Stage47Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 47) {
    OnTap("Tap_Battery", [this] { PickUp(battery, "battery"); });
    OnTap("Tap_Cheerset", [this] { PickUp(cheerset, "cheerset"); });
    OnTap("Tap_Sunglasses", [this] { PickUp(sunglasses, "sunglasses"); });
    OnTap("Tap_Locker1", [this] {
      locker2.Show();
      Sound(Se::Clack);
    });
    OnTap("Tap_Locker2", [this] {
      locker2.Hide();
      Sound(Se::Clack);
    });
    // The open flaps lie over the shut box and take no taps, so every tap lands here.
    OnTap("Tap_Cardboard4", [this] {
      cardboard1.Show();
      Sound(Se::Clunk);
    });
    OnTap("Tap_Chair3", [this] {
      Block(buka93);
      Sound(Se::Place);
      Caught();
    });
    OnDrop("battery", "drop1", [this] {
      Swap(camera1, camera2);
      usedBattery = true;
      Sound(Se::Place);
    });
    OnDrop("sunglasses", "drop2", &Stage47Manager::SunglassesToChair3);
    OnDrop("cheerset", "drop2", [this] { Play(CheersetToChair3()); });
  }

 private:
  void SunglassesToChair3() {
    Block(buka94);
    Sound(Se::Place);
    if (!usedBattery) {
      Play(OutFlow());
      return;
    }
    boss1.SetPos({-500, -188});
    Play(BossAway({.to = {1200, -188}}, [this] { Clear(28, Jingle::Stardom); }));
  }

  // Without the camera rolling, the glasses only make him look odd.
  Sequence OutFlow() {
    co_await Wait(Seconds(1));
    Swap(buka94, buka95);
    Sound(Se::Caught);
    Caught();
  }

  // The boss walks up from the left to the chair.
  void Caught() {
    boss1.Show();
    Play(BossStop({.to = {280, boss1.Pos().y}, .catcher = boss2}, [this] { Out(1); }));
  }

  // The one out of these stages that sends no fail event.
  Sequence CheersetToChair3() {
    Block(buka105);
    ota16.Show();
    Sound(Se::Place);
    ota16.MoveXTo(120, Seconds(1));
    co_await Wait(Seconds(1.5));
    OutWith(0, static_cast<int>(Jingle::Sting), false);
  }

  Object buka93 = Find("buka93");    // sat in the chair as himself
  Object buka94 = Find("buka94");    // in the chair in dark glasses
  Object buka95 = Find("buka95");    // found out
  Object buka105 = Find("buka105");  // in the chair in the cheering outfit
  Object boss2 = Find("boss2");
  Object ota16 = Find("ota16");  // the fan running up
  Object cheerset = Find("cheerset"), battery = Find("battery"), sunglasses = Find("sunglasses");
  Object cardboard1 = Find("cardboard1");                       // the box's flaps open
  Object locker2 = Find("locker2");                             // the locker's door open
  Object camera1 = Find("camera1"), camera2 = Find("camera2");  // dead, rolling
  bool usedBattery = false;
};

SLIP_STAGE(Stage47Manager)

}  // namespace slip
