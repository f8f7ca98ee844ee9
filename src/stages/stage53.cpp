// The assembly hall: the tassel from one of the prop boxes ties the stage curtain back, the
// switch raises the stage lift, and the hero sinks under the stage with it as the boss walks
// by. Standing on the bare lift only puts him in the spotlight.
#include "stages/skeleton.h"

namespace slip {

class Stage53Manager final : public FormAStage {
 public:
  Stage53Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 53) {
    OnTap("Tap_Cardboard", [this](const Arg& no) {
      const auto i = static_cast<size_t>(no.number);
      if (i >= cardboard1.size() || cardboard1[i].Shown()) return;
      cardboard1[i].Show();
      Sound(Se::Clunk);
    });
    OnTap("Tap_Tassel", [this] { PickUp(tassel, "tassel"); });
    OnTap("Tap_Switch", [this] {
      if (tapSwitch) return;
      podium2.Show();
      tapSwitch = true;
      Sound(Se::Switch);
    });
    OnTap("Tap_Eventpoint2", [this] {
      buka0.Hide();
      (tapSwitch ? buka103 : buka102).Show();
      Sound(Se::Hop);
      Play(tapSwitch ? BossAway() : Caught());
    });
    OnDrop("tassel", "drop1", [this] {
      curtain.Hide();
      Sound(Se::Swish);
    });
  }

 private:
  Sequence BossAway() {
    Block();
    co_await Wait(Seconds(1));
    podium2.Hide();
    buka103.Hide();
    boss1.Show().MoveXTo(1150, Seconds(3));
    Sound(Se::Clunk);
    co_await Wait(Seconds(3));
    Clear(32);
  }

  // The lift still down: the boss walks up to the hero standing in the spotlight.
  Sequence Caught() {
    Block();
    boss1.Show();
    Catch c{.to = {150, boss1.Pos().y}, .walk = Seconds(1), .wait = Seconds(1.5), .catcher = boss2};
    return StageScript::BossStop(c, [this] { Out(1); });
  }

  Object buka102 = Find("buka102");  // on the bare lift, in full view
  Object buka103 = Find("buka103");  // on the raised lift
  Object boss2 = Find("boss2");
  Object tassel = Find("tassel");
  Object curtain = Find("curtain");  // drawn shut
  Object podium2 = Find("podium2");  // the lift raised
  // The open state of each box, by the number its box passes.
  std::vector<Object> cardboard1 = FindAll({"cardboard1_0", "cardboard1_1", "cardboard1_2", "cardboard1_3"});
  bool tapSwitch = false;
};

SLIP_STAGE(Stage53Manager)

}  // namespace slip
