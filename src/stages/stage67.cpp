// The stock room. Kou takes only a fine banana and hands back its peel; the peel under the box
// carrier's foot brings him down with his three cartons, and the cartons piled on the taped spot
// hide the hero while the boss walks past. An ordinary banana insults Kou, a word with the carrier
// puts the hero to work, and a pile too short shows him. The bin and the locker only sound.
#include "stages/skeleton.h"

namespace slip {

class Stage67Manager final : public FormBStage {
 public:
  Stage67Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 67) {
    OnTap("TapBananaGood", [this] { PickUp(bananaGood, "banana3"); });
    OnTap("TapBananaBad", [this] { PickUp(bananaBad, "banana"); });
    OnTap("TapBox", [this](const Arg& arg) { PickUp(Find(arg), "box"); });
    OnTap("TapTrash", [this] { Sound(Se::Thud); });
    OnTap("TapLocker", [this] { Sound(Se::Clack); });
    OnTap("TapDs", [this] { Play(Ds()); });
    OnTap("TapBoxPoint", &Stage67Manager::TapBoxPoint);
    OnDrop("banana", "drop1", [this] {
      Sound(Se::Place);
      Play(KouBananaBad());
    });
    OnDrop("banana3", "drop1", [this] {
      Play(KouBananaGood());
      Sound(Se::Place);
    });
    OnDrop("banana2", "drop2", [this] {
      Play(DsFall());
      Sound(Se::Tumble);
    });
    // Each carton goes on top of the pile; there are three.
    OnDrop(
        "box", "drop3",
        [this] {
          Sound(Se::Place);
          stack[box - 1].Show();
          ++box;
        },
        [this] { return box <= 3; });
  }

 private:
  void TapBoxPoint() {
    Swap(buka0, buka3cl);
    if (box <= 3)
      Play(BossStopGO(2, -200));
    else if (box == 4)
      Play(BossAwayCL(2, -200, 2));
  }

  Sequence KouBananaGood() {
    blockPanel.Show();
    Swap(kou1, kou2);
    co_await Wait(Seconds(1));
    Give("banana2");
    Swap(kou2, kou1);
    blockPanel.Hide();
  }

  Sequence DsFall() {
    Sound(Se::Hop);
    blockPanel.Show();
    Swap(ds1, ds2);
    co_await Wait(Seconds(1));
    Sound(Se::Tumble);
    Swap(ds2, ds3);
    for (Object o : fallen) o.Show();
    blockPanel.Hide();
  }

  Sequence KouBananaBad() {
    Block(buka1go);
    Swap(kou1, kou3);
    co_await Wait(Seconds(2));
    Out(40, 2, true);
  }

  Sequence Ds() {
    Block(buka2go);
    co_await Wait(Seconds(1));
    Out(45, 2, true);
  }

  Object bananaGood = Find("bananaGood"), bananaBad = Find("bananaBad");
  std::vector<Object> fallen = FindAll({"box1item", "box2item", "box3item"});
  std::vector<Object> stack = FindAll({"box1", "box2", "box3"});         // bottom to top
  Object buka1go = Find("buka1go");                                      // holding out the banana to Kou
  Object buka2go = Find("buka2go");                                      // at the carrier's elbow
  Object buka3cl = Find("buka3cl");                                      // standing stock-still behind the pile
  Object ds1 = Find("ds1"), ds2 = Find("ds2"), ds3 = Find("ds3");        // carrying, slipping, floored
  Object kou1 = Find("kou1"), kou2 = Find("kou2"), kou3 = Find("kou3");  // waiting, eating, raging
  int box = 1;                                                           // the number of the next carton on the pile
};

SLIP_STAGE(Stage67Manager)

}  // namespace slip
