// Behind the school. A chalk outline and a pool of red paint on the bare slab, and the hero
// lying in them: the boss walks by a scene he wants nothing to do with. Chalk on the wall brings
// the gym teacher; standing on Ota's stool over his head ends in a heap.
#include "stages/skeleton.h"

namespace slip {

class Stage20Manager final : public FormAStage {
 public:
  Stage20Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 20) {
    OnTap("TapColors", [this] { PickUp(colors1, "colors1"); });
    OnTap("TapChalk", [this] { PickUp(chalk, "chalk"); });
    OnTap("TapPoint", &Stage20Manager::TapPoint);
    OnTap("TapOtaPoint", &Stage20Manager::TapOtaPoint);
    OnDrop("colors1", "drop1", &Stage20Manager::ColorsToPoint);
    OnDrop("chalk", "drop2", &Stage20Manager::ChalkToWall);
    OnDrop("chalk", "drop1", &Stage20Manager::ChalkToPoint);
  }

 private:
  void ColorsToPoint() {
    colors2.Show();
    usedColors = true;
    Sound(Se::Squirt);
  }

  void ChalkToPoint() {
    line2.Show();
    usedChalk = true;
    Sound(Se::Dig);
  }

  // The outline and the paint only pass for the worst together.
  void TapPoint() {
    if (!usedChalk || !usedColors) return;
    Block(buka53);
    Sound(Se::Thud);
    Play(BossAway({.to = {400, -135}, .wait = Seconds(4), .pose = buka53}, [this] { Clear(9, Jingle::Eerie); }));
  }

  void ChalkToWall() {
    Block(buka33);
    gori1.Show();
    Play(GoriStop());
  }

  Sequence GoriStop() {
    gori1.MoveTo({42, 198}, Seconds(0.8));
    Sound(Se::Shock);
    co_await Wait(Seconds(1.3));
    Out(8);
  }

  void TapOtaPoint() {
    Block(buka32);
    Swap(ota10, ota11);
    Play(OtaStack());
  }

  // Ota sways under the load while the stool and the hero on it lag the other way.
  Sequence OtaStack() {
    for (int i = 0; i < 3; ++i) {
      Sway(-1);
      co_await Wait(Seconds(0.4));
      Sway(1);
      co_await Wait(Seconds(0.4));
    }
    Swap(ota11, ota12);
    Sound(Se::Thud);
    co_await Wait(Seconds(1));
    ota12.Hide();
    buka32.Hide();
    ota13.Show();
    buka7.Show();
    Sound(Se::Shock);
    co_await Wait(Seconds(1));
    Out(9, Jingle::ClearB);
  }

  void Sway(float dir) {
    step.SetX(step.Pos().x + 8 * dir);
    buka32.SetX(buka32.Pos().x + 8 * dir);
    ota11.SetX(ota11.Pos().x - 26 * dir);
  }

  Object buka7 = Find("buka7");    // sat dazed on Ota after the fall
  Object buka32 = Find("buka32");  // on the stool Ota holds up
  Object buka33 = Find("buka33");  // drawing on the wall
  Object buka53 = Find("buka53");  // playing dead in the outline
  Object ota10 = Find("ota10");    // on his stool, reading
  Object ota11 = Find("ota11");    // holding the stool up
  Object ota12 = Find("ota12");    // buckling
  Object ota13 = Find("ota13");    // flat
  Object gori1 = Find("gori1");
  Object colors1 = Find("colors1"), chalk = Find("chalk");
  Object colors2 = Find("colors2");  // the paint on the slab
  Object line2 = Find("line2");      // the outline on the slab
  Object step = Find("step");
  bool usedChalk = false, usedColors = false;
};

SLIP_STAGE(Stage20Manager)

}  // namespace slip
