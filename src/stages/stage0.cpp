// The intro of the chain of stage 24: its own loading panel, the hero sweating out the last
// minutes at his desk, a fade to black, and the cut-scene. No play, no frame, no events.
#include "stages/skeleton.h"

namespace slip {

class Stage0Manager final : public ChainStage {
 public:
  Stage0Manager(Scene& scene, GameContext& ctx) : ChainStage(scene, ctx, false) {}

 private:
  void OnStart() override {
    ctx.hub.adsManager.HideBanner();
    SetLabel(stageNo_load, "intro_loading");
    sceneLoadPanel.Show();
    After(Seconds(3), [this] { LoadFinish(); });
    Music("no");
  }

  void LoadFinish() {
    sceneLoadPanel.Hide();
    Play(SweatChange());
  }

  Sequence SweatChange() {
    Music("st0");
    for (int i = 0; i < 11; ++i) {
      Swap(sweat2, sweat1);
      co_await Wait(Seconds(0.3));
      Swap(sweat1, sweat2);
      co_await Wait(Seconds(0.3));
    }
    Play(FadeOut(Seconds(0), Seconds(3), "Stage24"));
  }

  Object sceneLoadPanel = Find("sceneLoadPanel");
  Object stageNo_load = Find("stageNo_load");
  Object sweat1 = Find("sweat1"), sweat2 = Find("sweat2");  // eyes on the clock, eyes on the boss
};

SLIP_STAGE(Stage0Manager)

}  // namespace slip
