// A street on a hot day. A coin buys a can, the thirsty tycoon pays for it, the money buys a
// second can, and with it the doorman wanders off from his door: the hero strolls out. Pestering
// either man ends it. Each trade hands out one item, so the chain is held by the items alone.
#include "stages/skeleton.h"

namespace slip {

class Stage43Manager final : public FormAStage {
 public:
  Stage43Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 43) {
    OnTap("Tap_100yen", [this] { PickUp(hyakuyen, "100yen"); });
    OnTap("Tap_Arab", [this] {
      Block();
      arab.Hide();
      Swap(buka0, arab3);
      Sound(Se::Place);
      After(Seconds(1), [this] { Out(28); });
    });
    OnTap("Tap_Ossan4", [this] {
      Block();
      Swap(ossan4, ossan6);
      Swap(buka0, buka86);
      Sound(Se::Yelp);
      After(Seconds(1), [this] { Out(29, Jingle::PunchLine); });
    });
    OnTap("Tap_Door2", [this] {
      Block(buka85);
      Sound(Se::Hop);
      After(Seconds(1), [this] { Clear(24); });
    });
    OnDrop("100yen", "drop1", [this] { Give("can"); });
    OnDrop("can", "drop2", &Stage43Manager::CanToArab);
    OnDrop("money", "drop1", [this] { Give("can2"); });
    OnDrop("can2", "drop3", &Stage43Manager::Can2ToOssan4);
  }

 private:
  // The trades raise only the block panel: the arrows stay.
  void CanToArab() {
    blockPanel.Show();
    Swap(arab, arab2);
    Sound(Jingle::ClearA);
    After(Seconds(1), [this] {
      blockPanel.Hide();
      Give("money");
    });
  }

  void Can2ToOssan4() {
    blockPanel.Show();
    ossan4.Hide();
    ossan5.Show().MoveXTo(320, Seconds(1));
    door2.Show();
    Sound(Jingle::ClearA);
    After(Seconds(1), [this] { blockPanel.Hide(); });
  }

  Object buka85 = Find("buka85");  // at the open door, on his way
  Object buka86 = Find("buka86");  // tugging at the doorman's sleeve
  Object hyakuyen = Find("hyakuyen");
  Object arab = Find("arab");      // the tycoon, fanning himself in the heat
  Object arab2 = Find("arab2");    // drinking, holding out a banknote
  Object arab3 = Find("arab3");    // on his feet, telling the hero off
  Object ossan4 = Find("ossan4");  // the doorman, arms folded
  Object ossan5 = Find("ossan5");  // ambling off with his can
  Object ossan6 = Find("ossan6");  // bristling
  Object door2 = Find("door2");    // the door left open behind him
};

SLIP_STAGE(Stage43Manager)

}  // namespace slip
