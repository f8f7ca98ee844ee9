// The vegetable garden already has one scarecrow; set the spare one in the bed and stand beside
// it as a second, and the boss walks past. Spraying the beds brings the PE teacher; picking a
// tomato brings the caretaker.
#include "stages/skeleton.h"

namespace slip {

class Stage6Manager final : public FormAStage {
 public:
  Stage6Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 6) {
    OnTap("TapTools1", [this] {
      tools1.SetPicture("props/garden-tools-aside").SetTappable(false);
      shoka.Show();
      Sound(Se::Clack);
    });
    OnTap("TapShoka", [this] { PickUp(shoka, "shoka"); });
    OnTap("TapKakashi", [this] { PickUp(kakashi, "kakashi"); });
    // The bed is a supply: a tomato on every tap, none taken from the scene.
    OnTap("TapGarden", [this] {
      Give("tomato");
      AfterDialog([this] {
        Block(buka23);
        Play(RunUp(otsu1, 6));
        Sound(Se::Place);
      });
    });
    OnDrop("kakashi", "drop1", &Stage6Manager::KakashiToGarden);
    OnDrop("shoka", "drop1", [this] {
      Block(buka22);
      Sound(Se::Spray);
      Play(RunUp(gori1, 2));
    });
  }

 private:
  void KakashiToGarden() {
    Block(buka38);
    Sound(Se::Place);
    Play(BossAway({.to = {1000, -34}, .pose = buka38, .runTo = Vec2{-420, -10}}, [this] { Clear(1); }));
  }

  // The PE teacher and the caretaker come running to the same place, just as fast.
  Sequence RunUp(Object who, int picture) {
    who.Show().MoveTo({200, 85}, Seconds(0.8));
    co_await Wait(Seconds(1.3));
    Out(picture);
  }

  Object buka22 = Find("buka22");  // spraying the beds
  Object buka23 = Find("buka23");  // showing off a tomato
  Object buka38 = Find("buka38");  // a second scarecrow beside the spare one
  Object gori1 = Find("gori1");
  Object otsu1 = Find("otsu1");
  Object kakashi = Find("kakashi");
  Object shoka = Find("shoka");
  Object tools1 = Find("tools1");
};

SLIP_STAGE(Stage6Manager)

}  // namespace slip
