// The ninja hall: the throwing star on the target, the sword on its stand and the fine banana
// on the offering stand. With all three right the master is pleased, the panel with the
// painted door turns, and the hero walks out through the passage behind it. One thing on a
// wrong station and the master has him.
#include "stages/skeleton.h"

namespace slip {

class Stage57Manager final : public FormBStage {
 public:
  Stage57Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 57) {
    OnTap("TapShuri", [this] {
      PickUp(itemSuriken, "Shuriken");
      Log("Shuriken");
    });
    OnTap("TapKatana", [this] {
      PickUp(itemKatana, "Katana");
      Log("Katana");
    });
    OnTap("TapBanana", [this] {
      PickUp(itemBanana, "banana3");
      Log("banana3");
    });
    OnTap("TapDoor", [this] { Sound(Se::Thud); });
    OnTap("TapDoorClear", [this] { Play(TapDoor_Clear()); });
    Station("Shuriken", "drop1", suriken);
    Station("Katana", "drop2", katana);
    Station("banana3", "drop3", banana);
  }

  // The third right thing turns the panel, once.
  void Update() override {
    FormBStage::Update();
    if (itemCheck != 3) return;
    Sound(Se::HeavyPanel);
    Sound(Se::RightAnswer);
    Swap(ninja1, ninja3);
    Log("yes");
    Swap(board1, board2);
    itemCheck = 4;
  }

 private:
  // An item on its own station shows there and counts; on either other one it is an out.
  void Station(const std::string& item, const std::string& own, Object inPlace) {
    for (const std::string tag : {"drop1", "drop2", "drop3"})
      OnDrop(item, tag, [this, tag, right = tag == own, inPlace]() mutable {
        Sound(Se::Place);
        Log(tag);
        if (!right) {
          Play(Ninja_Out());
          return;
        }
        inPlace.Show();
        ++itemCheck;
      });
  }

  Sequence Ninja_Out() {
    Block();
    Swap(ninja1, ninja2);
    Sound(Se::WrongAnswer);
    co_await Wait(Seconds(0.8));
    Sound(Se::Caught);
    Swap(buka0, buka3);
    co_await Wait(Seconds(1));
    Out(59, 2);
  }

  // The panel raised at once, so the way out is taken only once.
  Sequence TapDoor_Clear() {
    Block(buka4);
    Sound(Se::Slide);
    co_await Wait(Seconds(1));
    Clear(1);
  }

  Object board1 = Find("board1"), board2 = Find("board2");  // the painted door, the panel turned
  Object buka3 = Find("buka3");                             // caught by the master
  Object buka4 = Find("buka4");                             // off down the passage
  Object ninja1 = Find("ninja1"), ninja2 = Find("ninja2"), ninja3 = Find("ninja3");  // waiting, angered, pleased
  Object itemBanana = Find("itemBanana"), itemSuriken = Find("itemSuriken"), itemKatana = Find("itemKatana");
  Object banana = Find("banana"), suriken = Find("suriken"), katana = Find("katana");  // in place
  int itemCheck = 0;  // right things in place; 4 once the panel has turned
};

SLIP_STAGE(Stage57Manager)

}  // namespace slip
