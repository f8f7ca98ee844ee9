// The school front at morning greeting: the dryer blows Kou's wig off, a poke sends him bolting
// out of his suit, and in wig and suit the hero greets the boss from Kou's platform. Climbing
// up while Kou still stands there, or stepping up as himself, only gets him caught.
#include "stages/skeleton.h"

namespace slip {

class Stage98Manager final : public FormBStage {
 public:
  Stage98Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 98) {
    // Whether the dryer, the wig and the suit stay to be taken again is scene data.
    OnTap("TapDryer", [this] { Give("dryer"); });
    OnTap("TapKouhair", [this] {
      Give("kouhair");
      Gather(kouset, "kouhair");
    });
    OnTap("TapKouSuit", [this] {
      Give("kousuit");
      Gather(kouset, "kousuit");
    });
    OnTap("TapButt", [this] {
      if (!isDryer) return;  // with his hair on, Kou doesn't budge
      Play(Butt());
      isKou = true;
    });
    OnTap("TapPoint", [this] {
      if (!isKou) {
        Play(KouMad());
        return;
      }
      Swap(buka0, buka6);
      Play(BossStopGO(2, -200));
    });
    OnDrop("dryer", "drop1", [this] {
      Sound(Se::Place);
      Play(HairMove());
    });
    OnDrop("kouset", "drop1", [this] {
      Swap(buka0, buka5);
      Sound(Se::Place);
      Play(BossAwayCL(2, -200, 54));
    });
    OnDrop(
        "kousuit", "drop1",
        [this] {
          Swap(buka0, buka4);
          Sound(Se::Place);
          Play(BossStopGO(2, -200));
        },
        [this] { return isKou; });
  }

 private:
  // The wig flies off to the left and lands on the path; Kou is left bald.
  Sequence HairMove() {
    blockPanel.Show();
    Swap(buka0, buka1);
    Sound(Se::Dryer);
    MoveBy(kouhair, {-600, -300}, Seconds(2));
    co_await Wait(Seconds(2));
    Swap(kouhair, kouhair2);
    Swap(kou1, kou2);
    Swap(buka1, buka0);
    isDryer = true;
    blockPanel.Hide();
  }

  // A poke, a yelp nobody hears, and he is gone, clean out of his suit.
  Sequence Butt() {
    co_await Wait(Seconds(0.5));
    kou2.Hide();
  }

  // Up on the platform beside Kou: his hair slides off in his rage.
  Sequence KouMad() {
    Sound(Se::Shock);
    uiManager->BtnsFalse();
    blockPanel.Show();
    Swap(buka0, buka2);
    MoveBy(kouhair, {0, -280}, Seconds(1));
    co_await Wait(Seconds(1.9));
    Swap(buka2, buka3);
    Sound(Se::Caught);
    co_await Wait(Seconds(1.9));
    Out(8, 2);
  }

  Object buka1 = Find("buka1");                         // blowing the dryer at Kou
  Object buka2 = Find("buka2"), buka3 = Find("buka3");  // before angry Kou, then told off
  Object buka4 = Find("buka4");                         // on the platform in Kou's suit, his own hair
  Object buka5 = Find("buka5");                         // Kou to the life, wig and suit
  Object buka6 = Find("buka6");                         // on the platform as himself
  Object kou1 = Find("kou1"), kou2 = Find("kou2");      // under his wig, then bald
  Object kouhair = Find("kouhair");                     // the wig on his head
  Object kouhair2 = Find("kouhair2");                   // the wig where it landed
  bool isDryer = false;                                 // the wig is off
  bool isKou = false;                                   // Kou has gone
  Recipe kouset{{"kouhair", "kousuit"}, "kouset"};
};

SLIP_STAGE(Stage98Manager)

}  // namespace slip
