// The station square: a coin becomes a can, the can the busker's mic, the mic Ota's bento, the
// bento the yans' banana, and the banana opens a stranger's bag with a slingshot in it. The shot
// fells the boss, but what goes up comes down.
#include "stages/skeleton.h"

namespace slip {

class Stage99Manager final : public FormBStage {
 public:
  Stage99Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 99) {
    // The coin, the banana and the slingshot leave the scene on their own tap (scene data): each
    // is there once, so a bar full of them can't leave the chain stuck.
    OnTap("TapCoin", [this] { Give("100yen"); });
    OnTap("TapBanana", [this] { Give("banana"); });
    OnTap("TapSlinger", [this] { Give("slinger"); });
    OnTap("TapBento", [this] {
      if (isota) PickUp(bento1, "bento1");
    });
    OnTap("TapBag", [this] {
      if (!isman) return;
      Swap(bag1, bag2);
      slinger.Show();
    });
    OnTap("TapButt", [this] {
      if (isos) Play(Butt());
    });
    // The drop tags move down the chain: whoever carries one now is the target.
    OnDrop("100yen", "drop1", [this] {
      ven.SetTag(kUntagged);
      man1.SetTag("drop1");
      Give("can2");
      isos = true;
    });
    OnDrop("can2", "drop2", [this] {
      Swap(os1, os2);
      Give("mic");
      os1.SetTag(kUntagged);
      boss.SetTag("drop2");
      isos = true;
    });
    OnDrop("mic", "drop3", [this] {
      Sound(Se::Place);
      isota = true;
      Swap(ota1, ota2);
    });
    OnDrop("bento1", "drop4", [this] {
      Sound(Se::Throw);
      Play(Eat());
    });
    OnDrop("banana", "drop1", [this] {
      Sound(Se::Place);
      isman = true;
      Play(ManGo());
    });
    OnDropKeep("slinger", "drop2", [this] { Cl(); });
  }

 private:
  static constexpr const char* kUntagged = "Untagged";

  // Poked in the backside, the busker jumps and is gone.
  Sequence Butt() {
    co_await Wait(Seconds(0.5));
    os2.Hide();
  }

  Sequence Eat() {
    blockPanel.Show();
    yanAB1.Hide();
    yanB2.Show();
    yanA2.Show();
    Sound(Se::Hop);
    co_await Wait(Seconds(2));
    yanA2.Hide();
    yanB2.Hide();
    yanA3.Show();
    yanB3.Show();
    bento2.Show();
    banana.Show();
    blockPanel.Hide();
    Sound(Se::Place);
  }

  Sequence ManGo() {
    blockPanel.Show();
    man1.Hide();
    ShowAndMoveBy(man2, {-500, 0}, Seconds(2));
    co_await Wait(Seconds(2));
    isman = true;
    blockPanel.Hide();
  }

  // The shot, the boss felled, the cheer, the boss wandering off dazed, and the stone coming down.
  void Cl() {
    Block(buka2);
    Play(Strip({{std::nullopt, {}, {}, Seconds(1)},
                {Se::Throw, buka2, buka3, Seconds(0.5)},
                {Se::Smack, boss, boss2, Seconds(1.5)},
                {Se::Hop, buka3, buka4, Seconds(1)},
                {Se::Cheers, {}, ped, Seconds(1)},
                {std::nullopt, boss2, boss3, Seconds(2)}},
               [this] {
                 boss3.Hide();
                 ShowAndMoveBy(boss4, {-800, 0}, Seconds(5));
                 Play(Strip({{std::nullopt, {}, {}, Seconds(2)}, {Se::Caught, buka4, buka5, Seconds(3)}},
                            [this] { Clear(55, Jingle::Sting); }));
               }));
  }

  Object buka2 = Find("buka2"), buka3 = Find("buka3");  // drawing the band, the shot away
  Object buka4 = Find("buka4"), buka5 = Find("buka5");  // the hop of joy, hit by the stone as it falls
  Object os1 = Find("os1"), os2 = Find("os2");          // the busker hoarse, then bent over the bin
  Object ven = Find("ven");
  Object man1 = Find("man1"), man2 = Find("man2");
  Object ota1 = Find("ota1"), ota2 = Find("ota2");  // hugging his bento, then singing
  Object bento1 = Find("bento1");
  Object bento2 = Find("bento2"), banana = Find("banana");  // the empty box and its banana
  Object bag1 = Find("bag1"), bag2 = Find("bag2");
  Object slinger = Find("slinger");
  Object yanAB1 = Find("yanAB1");                       // squatting, hungry
  Object yanA2 = Find("yanA2"), yanB2 = Find("yanB2");  // eating
  Object yanA3 = Find("yanA3"), yanB3 = Find("yanB3");  // full
  Object boss = Find("boss"), boss2 = Find("boss2");    // guarding, hit
  Object boss3 = Find("boss3"), boss4 = Find("boss4");  // seeing stars, wandering off
  Object ped = Find("ped");                             // a passer-by who applauds
  bool isos = false;
  bool isota = false;
  bool isman = false;
};

SLIP_STAGE(Stage99Manager)

}  // namespace slip
