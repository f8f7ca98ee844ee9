// Market day: Ota, a man and a yankee each wait for the fruit they dream of, and a rich patron
// watches that each gets the right one. The coin buys the good bananas at the honesty stall;
// the banana lying about is the wrong one. Three right presents and the three toss the hero
// high while the boss strolls past; any wrong one and the patron calls him out.
#include "stages/skeleton.h"

namespace slip {

class Stage68Manager final : public FormBStage {
 public:
  Stage68Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 68) {
    OnTap("TapApple", [this] { PickUp(itemApple, "apple"); });
    OnTap("TapDurian", [this] { PickUp(itemDurian, "durian"); });
    OnTap("TapBanana", [this] { PickUp(itemBanana, "banana"); });
    OnTap("TapCoin", [this] { PickUp(itemCoin, "100yen"); });
    OnTap("TapBin", [this] { Sound(Se::Thud); });
    OnTap("TapBox", [this] { Sound(Se::Clunk); });

    // Who wants what: each of the three is pleased by one present, and any other angers the patron.
    const struct Wish {
      std::string item, tag;
      Object waiting, pleased;
    } wishes[] = {{"apple", "drop1", ota1, ota2}, {"banana3", "drop2", man1, man2}, {"durian", "drop3", yan1, yan2}};
    for (const Wish& w : wishes)
      for (const Wish& at : wishes) {
        if (&at != &w) {
          OnDrop(w.item, at.tag, &Stage68Manager::Wrong);
          continue;
        }
        OnDrop(w.item, w.tag, [this, w] {
          Sound(Se::Place);
          Swap(w.waiting, w.pleased);
          ++itemCheck;
        });
      }
    // The plain banana pleases nobody; the man is seen holding it first.
    OnDrop("banana", "drop1", &Stage68Manager::Wrong);
    OnDrop("banana", "drop2", [this] {
      Swap(man1, man3);
      Wrong();
    });
    OnDrop("banana", "drop3", &Stage68Manager::Wrong);
    OnDrop("100yen", "drop4", [this] {
      Sound(Se::Place);
      Give("banana3");
    });
  }

  void Update() override {
    FormBStage::Update();
    if (itemCheck != 3) return;
    Log("yes");
    Play(Upwin());
    itemCheck = 4;
  }

 private:
  void Wrong() {
    Sound(Se::Place);
    Play(ArabGo());
  }

  Sequence ArabGo() {
    Block();
    Swap(arab1, arab2);
    Sound(Se::WrongAnswer);
    co_await Wait(Seconds(0.8));
    Swap(buka0, buka2go);
    Sound(Se::Caught);
    co_await Wait(Seconds(2));
    Out(59, 2, true);
  }

  // The clear comes from the toss, not from the boss's walk, which only passes.
  Sequence Upwin() {
    Block();
    Sound(Se::RightAnswer);
    Swap(arab1, arab3);
    co_await Wait(Seconds(1));
    boss1.Show().SetPos({-300, -230}).MoveTo({1200, -230}, Seconds(3));
    for (Object o : {man2, ota2, yan2, buka0}) o.Hide();
    gta1.Show();
    buka3cl.Show();
    co_await Wait(Seconds(1));
    for (int toss = 0; toss < 2; ++toss) {
      Swap(gta1, gta2);
      Sound(Se::Cheers);
      buka3cl.MoveTo({buka3cl.Pos().x, 700}, Seconds(1));
      co_await Wait(Seconds(1));
      buka3cl.MoveTo({buka3cl.Pos().x, 113}, Seconds(1));
      Swap(gta2, gta1);
      co_await Wait(Seconds(1));
    }
    Clear(2);
  }

  Object itemBanana = Find("itemBanana"), itemDurian = Find("itemDurian");
  Object itemApple = Find("itemApple"), itemCoin = Find("itemCoin");
  Object ota1 = Find("ota1"), man1 = Find("man1"), yan1 = Find("yan1");  // waiting, each with a wish
  Object ota2 = Find("ota2"), man2 = Find("man2"), yan2 = Find("yan2");  // with the right present
  Object man3 = Find("man3");                                            // handed the plain banana
  Object gta1 = Find("gta1"), gta2 = Find("gta2");                       // tossing: arms down, up
  Object arab1 = Find("arab1"), arab2 = Find("arab2"), arab3 = Find("arab3");  // watching, angered, pleased
  Object buka2go = Find("buka2go");                                            // called out
  Object buka3cl = Find("buka3cl");                                            // tossed in the air
  int itemCheck = 0;  // right presents given; 4 once the celebration has begun
};

SLIP_STAGE(Stage68Manager)

}  // namespace slip
