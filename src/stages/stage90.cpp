// The camp-fire field: a bow, an arrow and a lighter make a fire arrow; shot up into the
// unlit fire tower it brings a crowd, and the boss walks by in the bustle. The lighter alone
// wakes the gorilla; the yan calls the boss over.
#include "stages/skeleton.h"

namespace slip {

class Stage90Manager final : public FormBStage {
 public:
  Stage90Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 90) {
    // Each pick-up vanishes with its own tap (the scene's); the flags say what was handed out.
    OnTap("TapBow", [this] {
      Give("bow");
      item1 = true;
    });
    OnTap("TapArrow", [this] {
      Give("arrow");
      item2 = true;
    });
    OnTap("TapLighter", [this] {
      Give("lighter");
      item4 = true;
    });
    OnTap("Yan", [this] {
      Sound(Se::Hop);
      Play(BossStopGO(1, -200));
    });
    OnDrop("lighter", "drop1", [this] { Play(Lighter()); });
    OnDrop("firebowarrow", "drop1", [this] { Play(Fire()); });
  }

  // Both merges wait for the item dialog; the first one's own dialog holds back the second.
  void Update() override {
    FormBStage::Update();
    if (item1 && item2 && !DialogShown()) {
      item1 = item2 = false;
      item3 = true;
      ItemlistReset({"bow", "arrow"}, "bowarrow");
    }
    if (item3 && item4 && !DialogShown()) {
      item3 = item4 = false;
      ItemlistReset({"bowarrow", "lighter"}, "firebowarrow");
    }
  }

 private:
  Sequence Fire() {
    Block(buka5);
    ShowAndMoveBy(arrow, {0, 200}, Seconds(0.5));
    Sound(Se::Throw);
    co_await Wait(Seconds(0.5));
    arrow.Hide();
    Sound(Se::Swish);
    Swap(fire1, fire2);
    co_await Wait(Seconds(1));
    Sound(Se::Flare);
    Sound(Se::Cheers);
    for (Object& m : mobs) m.Show();
    co_await Wait(Seconds(1));
    Sound(Se::Hop);
    Swap(buka5, buka4);
    co_await Wait(Seconds(0.5));
    Play(BossAwayCL(2, -200, 49));
  }

  Sequence Lighter() {
    Block(buka2);
    Sound(Se::Lighter);
    co_await Wait(Seconds(1));
    Sound(Se::Shock);
    Swap(gori1, gori2);
    co_await Wait(Seconds(1));
    Sound(Se::Caught);
    Swap(buka2, buka3);
    co_await Wait(Seconds(2));
    Out(2, 2, true);
  }

  Object buka2 = Find("buka2"), buka3 = Find("buka3");  // flicking the lighter, caught by the gorilla
  Object buka4 = Find("buka4"), buka5 = Find("buka5");  // cheering by the fire, shooting
  Object gori1 = Find("gori1"), gori2 = Find("gori2");  // asleep in the grass, woken by the flame
  std::vector<Object> mobs = FindAll({"mob1", "mob2", "mob3", "mob4"});
  Object fire1 = Find("fire1"), fire2 = Find("fire2");              // the tower unlit, ablaze
  Object arrow = Find("arrow");                                     // the fire arrow in flight
  bool item1 = false, item2 = false, item3 = false, item4 = false;  // bow, arrow, bow and arrow, lighter
};

SLIP_STAGE(Stage90Manager)

}  // namespace slip
