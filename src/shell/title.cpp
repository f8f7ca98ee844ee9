// The title: on screen for one frame, it routes the player: the opening on a first start,
// otherwise the first stage not yet cleared, or the stage select once all are.
#include "shell/debug_actions.h"
#include "shell/shell_script.h"

namespace slip {

class TitleManager final : public ShellScript {
 public:
  TitleManager(Scene& scene, GameContext& ctx) : ShellScript(scene, ctx) {}

  void Start() override {
    // The frame rate is the host's: 60, without vertical sync. Once a launch, every paid
    // impression adds to the revenue total.
    ctx.hub.SubscribeRevenue();
    if (ctx.rt.GetInt(keys::kFirstOpen) == 1) {
      StageProgressionFix();
    } else {
      ctx.hub.analytics.DesignEvent("FirstOpen");
      Load("Opening");
    }
  }

 private:
  void StageProgressionFix() {
    int c = StoredClear(ctx.rt);
    Load(c >= kLastStage ? "StageSelect" : SceneForStage(c + 1));
  }
};
SLIP_SHELL(TitleManager)

void DebugAction(GameContext& ctx, std::string_view type) {
  Runtime& rt = ctx.rt;
  if (type == "delete") {
    rt.settings.DeleteAll();
  } else if (type == "stage") {
    rt.SetInt(keys::kClear, kLastStage);
  } else if (type == "reward") {
    // Every hint and every answer: the hint keys are per stage, like the answers.
    for (int n = 1; n <= kLastStage; ++n) {
      rt.SetInt(keys::ViewHint(n), 1);
      rt.SetInt(keys::ViewAnswer(std::to_string(n)), 1);
    }
    for (const char* s : {"24a", "24b", "24c", "54a", "54b"}) rt.SetInt(keys::ViewAnswer(s), 1);
  } else if (type == "noint") {
    ctx.hub.ads.HideBanner();
  }
}

}  // namespace slip
