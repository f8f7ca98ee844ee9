// A bib makes the hero one of the team; the bench only gets him caught. The guide's third to
// fifth steps teach picking up and dragging.
#include "stages/skeleton.h"

namespace slip {

class Stage2Manager final : public FormAStage {
 public:
  Stage2Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 2) {
    OnTap("TapBibs", [this] { PickUp(bibs, "bibs"); });
    OnTap("TapBench", &Stage2Manager::TapBench);
    OnDrop("bibs", "drop1", &Stage2Manager::BibsToMobs);
  }

 private:
  void OnStart() override {
    if (StoredClear() <= 1) After(Seconds(1.1), [this] { tutorial3_Start = true; });
  }

  void Update() override {
    if (tutorial3_Start && uiManager->MoveBackground()) {
      tutorial3_Start = false;
      tutorial4_Start = true;
      tutorial->TutorialStart(3);
    }
    if (tutorial4_Start && item1.Shown()) {
      tutorial->TutorialStart(4);
      tutorial4_Start = false;
    }
  }

  void BibsToMobs() {
    Block(buka51);
    boss1.Show().SetPos({-300, -113});
    Passing walk{.to = {1200, -113}, .pose = buka51, .runTo = Vec2{-453, -52}};
    Play(BossAway(walk, [this] { Clear(1); }));
    Sound(Se::Disguise);
  }

  void TapBench() {
    Block(buka4);
    boss1.Show();
    Catch c{.to = {-350, -113}, .catcher = boss2};
    Play(BossStop(c, [this] { Out(1); }));
    Sound(Se::Place);
  }

  TutorialManager* tutorial = scene.FindBehaviour<TutorialManager>();
  Object item1 = scene.Find("Item1");
  bool tutorial3_Start = false;
  bool tutorial4_Start = false;
  Object bibs = Find("bibs");      // lying by the track
  Object buka4 = Find("buka4");    // seated on the bench
  Object buka51 = Find("buka51");  // in a bib, one of the team
  Object boss2 = Find("boss2");
};

SLIP_STAGE(Stage2Manager)

}  // namespace slip
