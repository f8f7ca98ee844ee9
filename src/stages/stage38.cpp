// The coin buys a bun at the festival stall, the bun buys the afro off a hungry man's head, and
// behind the counter in the afro the hero is only the man selling bread as the boss walks by.
// Eating the bun himself, bothering the man, or minding the stall bare-headed gets him caught.
#include "stages/skeleton.h"

namespace slip {

class Stage38Manager final : public FormAStage {
 public:
  Stage38Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 38) {
    OnTap("Tap_Ossan2", [this] {
      Block(buka80);
      Sound(Se::Place);
      Play(BossStop(0));
    });
    OnTap("Tap_EventPoint", [this] {
      Block(buka6);
      Sound(Se::Place);
      Play(BossStop(1));
    });
    // Until the coin is spent it is the only thing the hero can hold.
    SeeDropAs([this](const std::string& item) { return used100yen ? item : std::string("100yen"); });
    OnDrop("100yen", "drop1", [this] {
      Give("bread2");
      used100yen = true;
    });
    OnDrop("bread2", "drop2", [this] {
      Give("afro");
      Swap(ossan2, ossan3);
    });
    OnDrop("bread2", "drop3", [this] { Out(24); });
    OnDrop("afro", "drop1", &Stage38Manager::AfroToEventPoint);
  }

 private:
  void AfroToEventPoint() {
    Block(buka79);
    Sound(Se::Hop);
    Play(BossAway(Passing{.to = {990, boss1.Pos().y}}, [this] { Clear(22, Jingle::PunchLine); }));
  }

  // 0: he comes up behind the hero at the man's side; 1: along the street to the stall. Either
  // way he walks on past and turns back to point.
  Sequence BossStop(int i) {
    float to = 490;
    if (i == 0) {
      boss1.SetPos({-1280, -200});
      boss2.SetPos({-280, -212});
      to = -280;
    }
    boss1.Show();
    return FormAStage::BossStop(Catch{.to = {to, boss1.Pos().y}, .catcher = boss2}, [this] { Out(1); });
  }

  Object buka6 = Find("buka6");    // minding the stall
  Object buka79 = Find("buka79");  // minding the stall in the afro
  Object buka80 = Find("buka80");  // gone up to the man
  Object boss2 = Find("boss2");
  Object ossan2 = Find("ossan2");  // in his afro, hungry
  Object ossan3 = Find("ossan3");  // bald, eating the bun
  bool used100yen = false;
};

SLIP_STAGE(Stage38Manager)

}  // namespace slip
