// The kendo hall: the gorilla guards the helmet and gloves until a picture book about bananas
// takes him off to his corner. With the lower half from the bench they make a whole suit of
// armour, and the hero spars with the fighter while the boss walks by. Half a suit shows the
// fighter where to strike; poking the gorilla is never wise.
#include "stages/skeleton.h"

namespace slip {

class Stage46Manager final : public FormAStage {
 public:
  Stage46Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 46) {
    OnTap("Tap_Book2", [this] { PickUp(book2, "book1"); });
    OnTap("Tap_Kendogi", [this] {
      if (!canGetKendogi) return;
      PickUp(kendogi, "kendogi");
      Gather(suit);
    });
    OnTap("Tap_Kendogi2", [this] {
      PickUp(kendogi2, "kendogi2");
      Gather(suit);
    });
    OnTap("Tap_Gori3", &Stage46Manager::TapGori3);
    OnDrop("book1", "drop2", &Stage46Manager::Book1ToGori3);
    // Helmet and gloves over a shirt: struck on the body. Body armour, bare head: on the head.
    OnDrop("kendogi", "drop1", [this] { HalfSuit(buka90, kendo4, 33); });
    OnDrop("kendogi2", "drop1", [this] { HalfSuit(buka88, kendo3, 32); });
    OnDrop("kendogi3", "drop1", &Stage46Manager::Kendogi3ToKendo1_R);
  }

 private:
  // The arrows stay: the gorilla only goes to his corner to read.
  void Book1ToGori3() {
    Swap(gori3, gori4);
    Sound(Se::Thought);
    Play(Book1ToGori3_2());
  }

  Sequence Book1ToGori3_2() {
    blockPanel.Show();
    co_await Wait(Seconds(1));
    Swap(gori4, gori7);
    gori7.MoveXTo(-880, Seconds(1));
    co_await Wait(Seconds(1));
    canGetKendogi = true;
    blockPanel.Hide();
  }

  void TapGori3() {
    Block(buka6);
    Play(TapGori3_2());
  }

  Sequence TapGori3_2() {
    co_await Wait(Seconds(0.5));
    // He comes back from his corner too, so he is hidden there as well.
    gori3.Hide();
    gori7.Hide();
    gori4.Show();
    Sound(Se::Thought);
    co_await Wait(Seconds(1));
    Swap(buka6, buka7);
    Sound(Se::Shock);
    co_await Wait(Seconds(1));
    Out(2);
  }

  // Half a suit: the fighter strikes where the other half is missing.
  void HalfSuit(Object pose, Object strike, int picture) {
    Block(pose);
    Play(Struck(strike, picture));
  }

  Sequence Struck(Object strike, int picture) {
    co_await Wait(Seconds(1));
    Swap(kendo1_R, strike);
    Sound(Se::Smack);
    co_await Wait(Seconds(1));
    Out(picture);
  }

  void Kendogi3ToKendo1_R() {
    Block(buka92);
    Sound(Se::Disguise);
    Passing walk{.to = {1200, boss1.Pos().y}};
    Play(BossAway(walk, [this] { Clear(27, Jingle::MartialDrums); }));
  }

  Object buka6 = Find("buka6");    // going up to the gorilla
  Object buka7 = Find("buka7");    // face to face with him
  Object buka88 = Find("buka88");  // in the body armour and skirt, bare-headed
  Object buka90 = Find("buka90");  // in helmet and gloves only
  Object buka92 = Find("buka92");  // in the whole suit
  Object gori3 = Find("gori3");    // on guard by the helmet
  Object gori4 = Find("gori4");    // roused
  Object gori7 = Find("gori7");    // off to read
  Object kendo1_R = Find("kendo1_R");
  Object kendo3 = Find("kendo3");  // the head strike
  Object kendo4 = Find("kendo4");  // the body strike
  Object kendogi = Find("kendogi"), kendogi2 = Find("kendogi2");
  Object book2 = Find("book2");
  Recipe suit{{"kendogi", "kendogi2"}, "kendogi3"};
  bool canGetKendogi = false;
};

SLIP_STAGE(Stage46Manager)

}  // namespace slip
