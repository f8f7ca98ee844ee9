// The locker corridor. A sheet of paper the colour of the wall lies in the left locker: held up
// on the marked patch of wall it hides the hero while the boss walks the whole corridor. The
// floor stickers only put him where the boss can see him; the right locker is full of rubbish.
#include "stages/skeleton.h"

namespace slip {

class Stage15Manager final : public FormAStage {
 public:
  Stage15Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 15) {
    OnTap("TapLocker_L", &Stage15Manager::TapLocker_L);
    OnTap("TapLocker_R", &Stage15Manager::TapLocker_R);
    OnTap("TapPaper", &Stage15Manager::TapPaper);
    OnTap("TapPoint", [this] { TapSpot(buka3); });
    OnTap("TapPoint2", [this] { TapSpot(buka4); });
    OnDrop("paper", "drop1", &Stage15Manager::PaperToPoint);
  }

 private:
  // The locker opens and shuts as often as the player likes; the paper goes with it until taken.
  void TapLocker_L() {
    if (lockerNo == 1) {
      lockerImg.SetPicture(locker2);
      lockerNo = 2;
      if (!getPaper) paper.Show();
    } else {
      lockerImg.SetPicture(locker1);
      lockerNo = 1;
      if (!getPaper) paper.Hide();
    }
    Sound(Se::Clack);
  }

  void TapPaper() {
    PickUp(paper, "paper");
    getPaper = true;
  }

  void PaperToPoint() {
    Block(buka18);
    Sound(Se::Swish);
    Play(BossAway({.to = {390, -81}, .walk = Seconds(3), .wait = Seconds(3.5)}, [this] { Clear(6, Jingle::Sting); }));
  }

  void TapSpot(Object onSpot) {
    Block(onSpot);
    Sound(Se::Place);
    boss1.Show();
    Catch c{.to = {-410, -81}, .walk = Seconds(1.4), .wait = Seconds(2.1), .catcher = boss2};
    Play(BossStop(c, [this] { Out(1); }));
  }

  void TapLocker_R() {
    Block(buka16);
    Sound(Se::Clack);
    locker4.SetPicture(locker2);
    garbage.Show();
    Play(OutFlow());
  }

  Sequence OutFlow() {
    co_await Wait(Seconds(1));
    Swap(buka16, buka17);
    Sound(Se::Thud);
    co_await Wait(Seconds(1));
    Out(3, Jingle::KnockedOut);
  }

  static constexpr const char* locker1 = "props/locker-door";
  static constexpr const char* locker2 = "props/locker-open";

  Object buka3 = Find("buka3"), buka4 = Find("buka4");  // on the first, the second floor sticker
  Object buka16 = Find("buka16");                       // opening the right locker
  Object buka17 = Find("buka17");                       // buried under its rubbish
  Object buka18 = Find("buka18");                       // flat behind the paper
  Object boss2 = Find("boss2");
  Object paper = Find("paper");
  Object garbage = Find("garbage");
  Object lockerImg = Find("lockerImg"), locker4 = Find("locker4");  // the left, the right locker
  bool getPaper = false;
  int lockerNo = 1;  // the left locker: 1 shut, 2 open
};

SLIP_STAGE(Stage15Manager)

}  // namespace slip
