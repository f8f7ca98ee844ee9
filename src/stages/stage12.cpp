// The tennis court. The delinquent keeps an eye on the big tennis bag until he has a comic to
// read; then the hero zips himself in while the boss walks by. The gate leads straight into the
// boss, and the gorilla is best left alone.
#include "stages/skeleton.h"

namespace slip {

class Stage12Manager final : public FormAStage {
 public:
  Stage12Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 12) {
    OnTap("TapBook", [this] { PickUp(book2, "book2"); });
    OnTap("TapTennis1", [this] {
      if (!usedBook) return;
      Swap(tennis1, tennis2);
      Sound(Se::Zip);
    });
    OnTap("TapTennis2", &Stage12Manager::TapTennis2);
    OnTap("TapExit", &Stage12Manager::TapExit);
    OnTap("TapGori", &Stage12Manager::TapGori);
    OnDrop("book2", "drop1", &Stage12Manager::BookToYan);
  }

 private:
  void BookToYan() {
    Swap(yanA9, yanA10);
    usedBook = true;
    Sound(Se::Place);
  }

  void TapTennis2() {
    Block();
    buka0.Hide();
    Swap(tennis2, tennis3);
    boss1.Show();
    Play(BossAway());
  }

  // He climbs back out of the bag, so the open bag stays behind him.
  Sequence BossAway() {
    boss1.Show().MoveTo({1218, -82}, Seconds(3));
    co_await Wait(Seconds(3));
    Swap(tennis3, tennis2);
    buka2.Show();
    Sound(Se::Hop);
    co_await Wait(Seconds(1.5));
    Sound(Se::Dash);
    buka2.MoveTo({-389, 6}, Seconds(1));
    co_await Wait(Seconds(1));
    Clear(1);
  }

  // The arrows stay: only the block panel rises.
  void TapExit() {
    blockPanel.Show();
    buka0.Hide();
    boss16.Show();
    buka7.Show().SetPos({614, 124});
    Sound(Se::Shock);
    After(Seconds(1.5), [this] { Out(1); });
  }

  void TapGori() {
    Block(buka6);
    Play(TapGori_2());
  }

  Sequence TapGori_2() {
    co_await Wait(Seconds(0.5));
    Swap(gori3, gori4);
    Sound(Se::Shock);
    co_await Wait(Seconds(0.5));
    Swap(buka6, buka7);
    co_await Wait(Seconds(0.5));
    Out(2);
  }

  Object buka2 = Find("buka2");
  Object buka6 = Find("buka6");                           // going up to the gorilla
  Object buka7 = Find("buka7");                           // caught, at the gorilla or at the gate
  Object boss16 = Find("boss16");                         // in the gateway
  Object yanA9 = Find("yanA9"), yanA10 = Find("yanA10");  // watching; reading
  Object gori3 = Find("gori3"), gori4 = Find("gori4");    // stretching; roused
  Object tennis1 = Find("tennis1"), tennis2 = Find("tennis2"), tennis3 = Find("tennis3");  // shut, open, full
  Object book2 = Find("book2");
  bool usedBook = false;
};

SLIP_STAGE(Stage12Manager)

}  // namespace slip
