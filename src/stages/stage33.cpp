// Cheer practice in the gym: the pompons and the costume the resting cheerleader leaves behind
// make a full outfit, and in the squad's empty place the hero is one more cheerleader as the
// boss walks through. Pompons over a shirt and tie fool nobody, barging into the squad brings
// the coach, and Ota wants company.
#include "stages/skeleton.h"

namespace slip {

class Stage33Manager final : public FormAStage {
 public:
  Stage33Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 33) {
    OnTap("Tap_Pompon", [this] {
      PickUp(pompon, "pompon");
      Gather(cheerset);
    });
    OnTap("Tap_Costume", [this] {
      PickUp(costume, "costume");
      Gather(cheerset);
    });
    OnTap("Tap_Tools3", [this] {
      tools3.Hide();
      Sound(Se::Clack);
    });
    // A binding with 1 opens the door, any other closes it.
    OnTap("Tap_Locker_R", [this](const Arg& no) { Locker(locker1_R, no); });
    OnTap("Tap_Locker_L", [this](const Arg& no) { Locker(locker1_L, no); });
    OnTap("Tap_Cheer", [this](const Arg& type) { TapCheer(type); });
    OnTap("Tap_Ota25", [this] {
      Block(buka73);
      Sound(Se::Place);
      After(Seconds(1), [this] { Out(9, Jingle::ClearB); });
    });
    OnDrop("cheerset", "drop1", [this] {
      Block(buka72);
      Sound(Se::Disguise);
      Play(BossAway({.to = {100, boss1.Pos().y}}, [this] { Clear(17, Jingle::Sting); }));
    });
    OnDrop("pompon", "drop1", [this] {
      Block(buka71);
      Sound(Se::Disguise);
      Play(BossStop({.to = {-400, boss1.Pos().y}, .catcher = boss2}, [this] { Out(1); }));
    });
  }

 private:
  void Update() override {
    FormAStage::Update();
    // She goes off while the player is away, and her spare costume is left on the bench.
    if (checkViewChange && uiManager->ViewChangeToLeft()) {
      checkViewChange = false;
      cheerA.Hide();
      costume.Show();
    }
  }

  void Locker(Object door, const Arg& no) {
    door.SetShown(no.number != 1);
    Sound(Se::Clack);
  }

  void TapCheer(const Arg& type) {
    Block(buka6);
    Sound(Se::Place);
    if (type.word == "A") {
      buka6.SetPos({-543, 75});
      buka7.SetPos({-440, 28});
      gori1.SetPos({-910, 110});
      Play(GoriStop(-660, Seconds(0.5)));
    } else {
      Play(GoriStop(-360, Seconds(1)));
    }
  }

  // The squad's coach storms in at whoever joins the routine uninvited.
  Sequence GoriStop(float endPos, Seconds runTime) {
    co_await Wait(Seconds(0.5));
    Swap(buka6, buka7);
    gori1.Show();
    Sound(Se::Shock);
    gori1.MoveXTo(endPos, runTime);
    co_await Wait(runTime);
    Out(2);
  }

  Object buka6 = Find("buka6");    // joining the routine
  Object buka7 = Find("buka7");    // caught by the coach
  Object buka71 = Find("buka71");  // pompons over shirt and tie
  Object buka72 = Find("buka72");  // in the full outfit
  Object buka73 = Find("buka73");  // at Ota's side
  Object boss2 = Find("boss2");
  Object gori1 = Find("gori1");
  Object tools3 = Find("tools3");
  Object pompon = Find("pompon");
  Object cheerA = Find("cheerA");  // resting on the bench
  Object costume = Find("costume");
  Object locker1_R = Find("locker1_R"), locker1_L = Find("locker1_L");  // the closed doors
  Recipe cheerset{{"pompon", "costume"}, "cheerset"};
  bool checkViewChange = true;  // her leaving is still to come
};

SLIP_STAGE(Stage33Manager)

}  // namespace slip
