// The opening comic: five o'clock, the hero at his desk dreaming of his game, the boss looking
// up, the chase. On a first start the next button waits for the end and leads to stage 1;
// replayed from the stage select it pulses at once and leads back there.
#include "shell/components.h"
#include "shell/shell_script.h"

namespace slip {

class OpeningManager final : public ShellScript {
 public:
  OpeningManager(Scene& scene, GameContext& ctx) : ShellScript(scene, ctx) {
    OnTap("TapNextBtn", &OpeningManager::TapNextBtn);
    Spin(scene, Find("ComicRays"), 12);
  }

  void Start() override {
    opend = ctx.rt.GetInt(keys::kFirstOpen);
    if (opend == 1)
      Pulse(scene, nextBtn);
    else
      nextBtn.Hide();
    Play(BackMove());
  }

 private:
  Sequence BackMove() {
    background.MoveTo({-360, 0}, Seconds(8));
    co_await Wait(Seconds(8.5));
    Swap(boss31, boss32);
    Sound("STAGE", 0);
    co_await Wait(Seconds(1.5));
    Play(Imagine());
  }

  Sequence Imagine() {
    for (Object bubble : {imagine1, imagine2, imagine3}) {
      bubble.Show();
      Sound("STAGE", 32);
      if (bubble == imagine3) break;
      co_await Wait(Seconds(0.5));
    }
    for (int i = 0; i < 4; ++i) {
      sweat1.Show();
      sweat2.Hide();
      co_await Wait(Seconds(0.4));
      sweat1.Hide();
      sweat2.Show();
      if (i == 0) Sound("RESULT", 7);
      co_await Wait(Seconds(0.4));
    }
    for (Object bubble : {imagine1, imagine2, imagine3}) bubble.Hide();
    Play(AfterImagine());
  }

  Sequence AfterImagine() {
    co_await Wait(Seconds(1));
    Swap(buka48, buka59);
    sweat2.Hide();  // the drop sat by the seated hero's head: it would hang in the air once he rises
    Sound("STAGE", 1);
    co_await Wait(Seconds(1.5));
    buka59.Hide();
    boss32.Hide();
    buka49.Show();
    boss33.Show();
    Sound("STAGE", 33);
    co_await Wait(Seconds(1));
    buka49.Hide();
    boss33.Hide();
    comic.Show();
    mens.Show();
    co_await Wait(Seconds(0.5));
    Sound("STAGE", 34);
    mens.MoveTo({1291, -101}, Seconds(2), Ease::OutQuad);
    co_await Wait(Seconds(2.5));
    if (!nextBtn.Shown()) Pulse(scene, nextBtn);
  }

  void TapNextBtn() {
    // A second tap in the same frame would load twice and report the opening twice.
    if (leaving_) return;
    leaving_ = true;
    Sound("SYSTEM", 0);
    if (opend != 0) {
      Load("StageSelect");
    } else {
      Load("Stage1");
      ctx.hub.analytics.DesignEvent("OpeningViewFinish");
    }
    ctx.rt.SetInt(keys::kFirstOpen, 1);
  }

  static void Swap(Object from, Object to) {
    from.Hide();
    to.Show();
  }

  Object background = Find("Background"), nextBtn = Find("nextBtn");
  Object buka48 = Find("buka48"), buka49 = Find("buka49"), buka59 = Find("buka59");  // seated, caught, sneaking off
  Object boss31 = Find("boss31"), boss32 = Find("boss32"), boss33 = Find("boss33");  // reading, looking up, pointing
  Object comic = Find("comic"), mens = Find("mens");
  Object imagine1 = Find("imagine1"), imagine2 = Find("imagine2"), imagine3 = Find("imagine3");
  Object sweat1 = Find("sweat1"), sweat2 = Find("sweat2");
  int opend = 0;
  bool leaving_ = false;
};
SLIP_SHELL(OpeningManager)

}  // namespace slip
