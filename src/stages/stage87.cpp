// The balloon stall: a boy floats over the park on the stall's seven balloons, and a girl stands
// by without one. Only five hands for seven balloons: two may go to the girl, a third lifts her
// away; the stall's darts only bring the boy lower. With every balloon taken, a tap on him brings
// him down.
#include <algorithm>
#include <array>

#include "stages/skeleton.h"

namespace slip {

class Stage87Manager final : public FormBStage {
 public:
  Stage87Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 87) {
    OnTap("TapDart", [this] {
      if (itemNum == 5) return Full();
      Give("dart");
      itemNum++;
    });
    OnTap("TapBallon", [this](const Arg& color) {
      if (itemNum == 5) return Full();
      for (Balloon& b : balloons)
        if (color.word == b.word) Play(GetBalloon(b));
    });
    OnTap("tapOk", [this] {
      blockPanel.Hide();
      ui.Hide();
      this->ctx.audio().SoundSE("SYSTEM", 0);
    });
    OnTap("DartGO", [this] { Play(DartOver()); });
    OnTap("BallonCheck", [this] {
      if (ballontaked == 7) Play(CL());
    });
    for (Balloon& b : balloons)
      OnDrop(b.item, "drop2", [this, &b] {
        Sound(Se::Place);
        itemNum--;
        ballonused++;
        Swap(noballonkid1, noballonkid2);
        b.inHand.Show();
      });
    OnDrop("dart", "drop1", [this] {
      flykidobj.Hide();
      Play(MoveDown());
      itemNum--;
    });
  }

  void Update() override {
    FormBStage::Update();
    if (ballonused == 3) {
      Play(BalloonGO());
      ballonused = 4;
    }
  }

 private:
  void OnStart() override {
    OverFrame(ui);
    Localization();
  }

  // The notice's own text, in the player's language; Chinese and Korean bring their fonts.
  void Localization() { SetLabel(fullItemText, "hands_full"); }

  // Five hands are full: the stage counts only what it handed out itself.
  void Full() {
    blockPanel.Show();
    ctx.audio().SoundSE("SYSTEM", 1);
    ui.Show();
  }

  struct Balloon {
    std::string word, item;
    Object inScene, inHand;
  };

  // A pick-up keeps the arrows: the kid without a balloon stands in the other view.
  Sequence GetBalloon(Balloon& b) {
    blockPanel.Show();
    Swap(buka0, buka5);
    co_await Wait(Seconds(1));
    Swap(buka5, buka0);
    ballontaked++;
    b.inScene.Hide();
    Give(b.item);
    itemNum++;
    blockPanel.Hide();
  }

  Sequence MoveDown() {
    blockPanel.Show();
    Sound(Se::BalloonPop);
    Swap(ballonpop, pop);
    co_await Wait(Seconds(1));
    pop.Hide();
    Sound(Se::Hop);
    // The dart can be had again and again: after two bursts he floats no lower, so that he
    // still lands on the paving and not in the item bar.
    Vec2 at = flykid0.Pos();
    flykid0.MoveTo({at.x, std::max(at.y - 100, lowest)}, Seconds(1));
    co_await Wait(Seconds(1));
    blockPanel.Hide();
  }

  Sequence BalloonGO() {
    Block(buka3);
    Swap(noballonkid2, noballonkid3);
    Sound(Se::Gust);
    Vec2 at = noballonkidObj.Pos();
    noballonkidObj.MoveTo({at.x, at.y + 1000}, Seconds(3));
    co_await Wait(Seconds(3));
    Out(53, 2, true);
  }

  Sequence DartOver() {
    Sound(Se::Shock);
    Block(buka1);
    co_await Wait(Seconds(1));
    Sound(Se::Caught);
    Swap(buka1, buka2);
    co_await Wait(Seconds(2));
    Out(54, 2, true);
  }

  // The clear keeps the block panel up to the end, so nothing else can start under it.
  Sequence CL() {
    Block();
    buka0.Hide();
    Sound(Se::Hop);
    Vec2 at = flykid1.Pos();
    flykid1.MoveTo({at.x, at.y - 230}, Seconds(2));
    co_await Wait(Seconds(2));
    buka4.Show();
    Swap(flykid1, flykid2);
    Swap(ped1, ped2);
    Sound(Se::Cheers);
    co_await Wait(Seconds(2));
    Clear(48);
  }

  Object fullItemText = Find("fullItemText");
  Object ui = Find("ui");                               // the full-hands notice, over the block panel
  Object buka1 = Find("buka1"), buka2 = Find("buka2");  // startled, then caught at the stall
  Object buka3 = Find("buka3");                         // watching the kid float off
  Object buka4 = Find("buka4");                         // the clear
  Object buka5 = Find("buka5");                         // reaching up for a balloon
  Object flykid0 = Find("flykid0");                     // holds the floating kid and his balloons
  const float lowest = flykid0.Pos().y - 200;
  Object flykid1 = Find("flykid1"), flykid2 = Find("flykid2");  // floating, landed
  Object flykidobj = Find("flykidobj");                         // his wail, until the dart
  Object noballonkidObj = Find("noballonkidObj");
  Object noballonkid1 = Find("noballonkid1"), noballonkid2 = Find("noballonkid2"),
         noballonkid3 = Find("noballonkid3");  // without, holding, floating off
  Object pop = Find("pop"), ballonpop = Find("ballonpop");
  Object ped1 = Find("ped1"), ped2 = Find("ped2");  // onlookers, then applauding
  std::array<Balloon, 7> balloons{{
      {"red", "ballonRed", Find("ballonRed"), Find("noBallonRed")},
      {"blue", "ballonBlue", Find("ballonBlue"), Find("noBallonBlue")},
      {"orange", "ballonOrange", Find("ballonOrange"), Find("noBallonOrange")},
      {"green", "ballonGreen", Find("ballonGreen"), Find("noBallonGreen")},
      {"purple", "ballonPurple", Find("ballonPurple"), Find("noBallonPurple")},
      {"cyan", "ballonCyan", Find("ballonCyan"), Find("noBallonCyan")},
      {"guy", "ballonGuy", Find("ballonGuy"), Find("noBallonGuy")},
  }};
  int itemNum = 0;
  int ballonused = 0;
  int ballontaked = 0;
};

SLIP_STAGE(Stage87Manager)

}  // namespace slip
