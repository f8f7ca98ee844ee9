// The karate dojo: a banana sends the karateka off for a snack, and in his spare gi on his own
// mark the hero is just another karateka to the boss. Stepping onto the mark in a suit gets him
// caught; striking a stance at the mirror while the karateka is about gets him floored.
#include "stages/skeleton.h"

namespace slip {

class Stage75Manager final : public FormBStage {
 public:
  Stage75Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 75) {
    clearSound = Se::Disguise;
    OnTap("TapTrash", [this] { Sound(Se::Thud); });
    OnTap("TapLocker", [this] { Sound(Se::Clack); });
    // The tray of bananas and the folded gi are supplies: one on every tap.
    OnTap("TapBanana", [this] { Give("banana3"); });
    OnTap("TapKarate", [this] { Give("karate"); });
    OnTap("TapPoint", [this] {
      if (!kara) return;
      Sound(Se::Place);
      Swap(buka0, buka3);
      Play(BossStopGO(2, -200));
    });
    OnTap("Tap", [this] { Play(Go()); });
    OnDrop("banana3", "drop1", [this] {
      Sound(Se::Place);
      Play(Move());
      kara = true;
      uni.Show();
    });
    OnDrop("karate", "drop1", [this] {
      Swap(buka0, buka4);
      Play(BossAwayCL(2, -200, 41));
      Sound(Se::Place);
    });
    // Held up at the mirror, the gi only puts him in a stance; it is gone.
    OnDrop("karate", "drop2", [this] {
      Swap(buka0, buka1);
      Sound(Se::Place);
    });
  }

 private:
  // The karateka takes the banana and wanders off to eat it; the arrows stay.
  Sequence Move() {
    blockPanel.Show();
    gay1.Hide();
    ShowAndMoveBy(gay2, {-500, 0}, Seconds(2));
    co_await Wait(Seconds(2));
    gay2.Hide();
    blockPanel.Hide();
  }

  Sequence Go() {
    Block(buka1);
    Sound(Se::Disguise);
    co_await Wait(Seconds(1.5));
    Out(47, 2, true);
  }

  bool kara = false;  // the karateka has gone off with a banana

  Object gay1 = Find("gay1");    // the karateka on his mark
  Object gay2 = Find("gay2");    // walking off with the banana
  Object uni = Find("uni");      // his spare gi, left by the mark
  Object buka1 = Find("buka1");  // a stance at the mirror
  Object buka3 = Find("buka3");  // on the mark in his suit
  Object buka4 = Find("buka4");  // on the mark in the gi
};

SLIP_STAGE(Stage75Manager)

}  // namespace slip
