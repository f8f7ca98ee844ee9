// The park's bear mascot only dreams of a puppy: given the one from the tool shed, its wearer
// goes off with it and leaves the suit in the shed. In the suit on the stand the hero is the
// mascot the family photographs while the boss walks by. Pestering the bear, or climbing the
// bare stand as himself, ends badly.
#include "stages/skeleton.h"

namespace slip {

class Stage45Manager final : public FormAStage {
 public:
  Stage45Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 45) {
    OnTap("Tap_Tools1", [this] {
      tools1.Hide();
      Sound(Se::Clack);
    });
    OnTap("Tap_Pet", [this] { PickUp(pet, "pet"); });
    OnTap("Tap_Bear3", [this] { PickUp(bear3, "bear3"); });
    OnTap("Tap_Bear", &Stage45Manager::TapBear);
    OnTap("Tap_Stand", &Stage45Manager::TapStand);
    OnDrop("pet", "drop1", &Stage45Manager::PetToBear);
    OnDrop("bear3", "drop2", &Stage45Manager::Bear3ToStand);
  }

 private:
  void TapBear() {
    Block(buka89);
    Sound(Se::Shutter);
    After(Seconds(1), [this] { Out(30); });
  }

  // While the bear still stands there the stand is his.
  void TapStand() {
    if (!usedPet) return;
    Block(buka80);
    Swap(boy1, boy2);
    Swap(mam1, mam2);
    Sound(Se::Shutter);
    After(Seconds(1), [this] { Out(31); });
  }

  // The arrows stay: the player may look round while the bear goes off to change.
  void PetToBear() {
    bubble.Hide();
    Swap(bear, bear2);
    usedPet = true;
    Sound(Se::Place);
    Play(PetToBear_2());
  }

  Sequence PetToBear_2() {
    blockPanel.Show();
    bear2.MoveXTo(100, Seconds(1));
    co_await Wait(Seconds(1.5));
    bear2.Hide();
    // He has pulled the shed's cover to behind him; the suit stays in there.
    tools1.Show();
    bear3.Show();
    blockPanel.Hide();
  }

  void Bear3ToStand() {
    buka0.Hide();
    boy1.Hide();
    bear4.Show();
    boy2.Show();
    Swap(mam1, mam2);
    Sound(Se::Shutter);
    Block();
    // The boss is in the scene from the start, beyond the park's left edge.
    Passing walk{.to = {500, boss1.Pos().y}};
    Play(BossAway(walk, [this] { Clear(26, Jingle::PunchLine); }));
  }

  Object buka80 = Find("buka80");  // on the empty stand as himself
  Object buka89 = Find("buka89");  // reaching for the bear
  Object boy1 = Find("boy1"), boy2 = Find("boy2");
  Object mam1 = Find("mam1"), mam2 = Find("mam2");  // watching; taking the photo
  Object tools1 = Find("tools1");                   // the shed's canvas cover
  Object pet = Find("pet");
  Object bubble = Find("bubble");
  Object bear = Find("bear");
  Object bear2 = Find("bear2");  // off with the puppy
  Object bear3 = Find("bear3");  // the empty suit
  Object bear4 = Find("bear4");  // the hero in the suit
  bool usedPet = false;
};

SLIP_STAGE(Stage45Manager)

}  // namespace slip
