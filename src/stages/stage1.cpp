// The boss is coming across the front yard: hide behind the founder's statue until he has
// gone by. The first stage, with the first two steps of the guide.
#include "stages/skeleton.h"

namespace slip {

class Stage1Manager final : public FormAStage {
 public:
  Stage1Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 1) {
    OnTap("TapStatue", &Stage1Manager::TapStatue);
  }

 private:
  void OnStart() override {
    if (StoredClear() <= 0) After(Seconds(1.1), [this] { LoadFinish(); });
  }

  void LoadFinish() {
    tutorialStart = true;
    tutorial->TutorialStart(1);
  }

  // The second step waits for the first look to the right.
  void Update() override {
    if (tutorialStart && uiManager->MoveBackground()) {
      tutorialStart = false;
      tutorial->TutorialStart(2);
    }
  }

  void TapStatue() {
    Block(buka3);
    Play(BukaHide());
    Sound(Se::Place);
  }

  Sequence BukaHide() {
    co_await Wait(Seconds(1));
    buka3.MoveTo({358, 207}, Seconds(1));
    co_await Wait(Seconds(1));
    Passing walk{.to = {1200, -29}, .pose = buka3, .runTo = Vec2{-437, 198}};
    Play(BossAway(walk, [this] { Clear(1); }));
  }

  TutorialManager* tutorial = scene.FindBehaviour<TutorialManager>();
  bool tutorialStart = false;
  Object buka3 = Find("buka3");  // crouched behind the statue
};

SLIP_STAGE(Stage1Manager)

}  // namespace slip
