// The endings of the two chains. Each plays a short comic with the boss's one line, then its
// exit records the chain's stage as cleared and goes on: to stage 25 (or the stage select for
// a player already further) and to stage 55.
#include "shell/components.h"
#include "shell/shell_script.h"

namespace slip {

// `Start` plays `BeforeMove`, which hands over to `AfterMove`; the exit button comes up near the
// end of that second sequence, and its tap stores the progress before choosing the next scene.
class EndingManager final : public ShellScript {
 public:
  EndingManager(Scene& scene, GameContext& ctx) : ShellScript(scene, ctx) {
    OnTap("TapExitBtn", &EndingManager::TapExitBtn);
    // Added before any sequence runs, so it is already polling when `AfterMove` shows the dialog.
    scene.AddBehaviour(std::make_unique<RequestReview>(scene, ctx, Find("ReviewDialog")));
  }

  void Start() override {
    Music("end");
    languageNo = ctx.resources().languageNo;
    Play(BeforeMove());
  }

 private:
  Sequence BeforeMove() {
    Sound("STAGE", 35);
    // Ten frantic presses on the last level.
    for (int i = 0; i < 10; ++i) {
      // A round lasts 0.8 seconds, so the ten of them take 8.
      game1.SetPos({29, -128});
      co_await Wait(Seconds(0.4));
      game1.SetPos({30, -165});
      co_await Wait(Seconds(0.4));
    }
    game1.Hide();
    game2.Show();
    Sound("STAGE", 36);
    co_await Wait(Seconds(1));
    buka42.Hide();
    buka43.Show();
    co_await Wait(Seconds(2.5));
    game2.Hide();
    buka43.Hide();
    buka44.Show();
    Sound("STAGE", 10);
    co_await Wait(Seconds(1.5));
    background.MoveTo({180, 0}, Seconds(2));
    // The move runs on while the sequence waits: 2 seconds of travel, then half a second at rest.
    co_await Wait(Seconds(2.5));
    Play(AfterMove());
  }

  Sequence AfterMove() {
    buka44.Hide();
    buka45.Show();
    Sound("STAGE", 3);
    co_await Wait(Seconds(2.5));
    buka45.Hide();
    buka46.Show();
    co_await Wait(Seconds(2.5));
    bossSerif.Show();
    co_await Wait(Seconds(3));
    bossSerif.Hide();
    co_await Wait(Seconds(2));
    exitBtn.Show();
    Sound("SYSTEM", 0);
    Find("ReviewDialog").Show();
  }

  void TapExitBtn() {
    if (leaving_) return;
    leaving_ = true;
    Sound("SYSTEM", 0);
    // Progress is only ever raised here: a stored 30 stays 30 and sends no event, so replaying the
    // ending neither locks stages again nor reports the stage twice.
    if (StoredClear(ctx.rt) < 24) {
      ctx.rt.SetInt(keys::kClear, 24);
      ctx.hub.analytics.CompleteEvent("Stage24");
    }
    // Read again after the write above: a stored 10 has become 24 and leads to stage 25, as does a
    // stored 24, while 30 leads to the stage select.
    Load(StoredClear(ctx.rt) > 24 ? "StageSelect" : "Stage25");
    Music("normal");
  }

  Object background = Find("Background"), game1 = Find("game1"), game2 = Find("game2");  // playing, cleared
  Object buka42 = Find("buka42"), buka43 = Find("buka43");                           // playing on the sofa, cheering
  Object buka44 = Find("buka44"), buka45 = Find("buka45"), buka46 = Find("buka46");  // up, seen, a statue
  Object bossSerif = Find("bossSerif"), exitBtn = Find("exitBtn");
  int languageNo = 1;
  bool leaving_ = false;
};
SLIP_SHELL(EndingManager)

class Ending2Manager final : public ShellScript {
 public:
  Ending2Manager(Scene& scene, GameContext& ctx) : ShellScript(scene, ctx) {
    OnTap("TapExitBtn", &Ending2Manager::TapExitBtn);
    // `this->ctx` is spelled out because the constructor's parameter hides the member, and the
    // lambda captures only `this`.
    OnTap("TapHpBtn", [this] { OpenLink(this->ctx.rt, LinkOf(this->ctx.rt, "home")); });
    OnTap("TapFollowBtn", [this] { OpenLink(this->ctx.rt, LinkOf(this->ctx.rt, "follow")); });
  }

  void Start() override {
    Music("end");
    languageNo = ctx.resources().languageNo;
    Play(BeforeMove());
  }

 private:
  Sequence BeforeMove() {
    Sound("STAGE", 35);
    for (int i = 0; i < 13; ++i) {
      game1.SetPos({-265, -166});
      co_await Wait(Seconds(0.4));
      game1.SetPos({-257, -128});
      co_await Wait(Seconds(0.4));
    }
    game1.Hide();
    bossSerif.Show();
    // The young man playing turns back into the boss as he talks.
    youngBoss4.FadeTo(0, Seconds(10));
    bossB7.FadeTo(1, Seconds(10));
    co_await Wait(Seconds(7));
    bossSerif.Hide();
    buka42.FadeTo(1, Seconds(3));
    co_await Wait(Seconds(3));
    exitBtn.Show();
    appsPanel.Show();
    Sound("SYSTEM", 0);
  }

  void TapExitBtn() {
    if (leaving_) return;
    leaving_ = true;
    // A stored 53 becomes 54 and is reported; 54 or more is left alone.
    if (StoredClear(ctx.rt) <= 53) {
      ctx.rt.SetInt(keys::kClear, 54);
      ctx.hub.analytics.CompleteEvent("Stage54");
    }
    Sound("SYSTEM", 0);
    AfterPromotion();
  }

  void AfterPromotion() {
    appsPanel.Hide();
    Load("Stage55");
    ctx.hub.ads.ShowBanner();
    // One test covers both calls, so a muted game starts neither the music nor this sound.
    if (!ctx.audio().pause) {
      ctx.audio().ChangeBGM("normal");
      Sound("SYSTEM", 0);
    }
  }

  Object buka42 = Find("buka42"), bossB7 = Find("bossB7"), youngBoss4 = Find("youngBoss4");
  Object bossSerif = Find("bossSerif"), game1 = Find("game1"), exitBtn = Find("exitBtn"), appsPanel = Find("appsPanel");
  int languageNo = 1;
  bool leaving_ = false;
};
SLIP_SHELL(Ending2Manager)

}  // namespace slip
