// The festival's haunted house. The key opens the costume trunk, and in it lies a roll of
// bandage: wrapped up in it and laid out in the black coffin, the hero is a mummy that sends the
// boss reeling when he opens the lid. Climbing in as he is gets him found; the key in the red
// coffin lets out what was waiting inside it.
#include "stages/skeleton.h"

namespace slip {

class Stage81Manager final : public FormBStage {
 public:
  Stage81Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 81) {
    // The hook and the trunk are supplies: each tap hands out another.
    OnTap("TapKey", [this] { Give("key"); });
    OnTap("TapBan", [this] { Give("bandage"); });
    OnTap("TapLocker", [this] { Sound(Se::Clack); });
    // The coffin's own binding puts the hero inside (coffB2) before this runs.
    OnTap("TapCoff", [this] { Play(BossAtCoffin(false)); });
    OnDrop("key", "drop1", [this] {
      Sound(Se::Place);
      Play(Otsu());
    });
    OnDrop("key", "drop3", [this] {
      Sound(Se::Key);
      Swap(box1, box2);
    });
    OnDrop("bandage", "drop2", [this] {
      Sound(Se::Place);
      buka0.Hide();
      Swap(coffB1, coffB2);
      Play(BossAtCoffin(true));
    });
  }

 private:
  // The boss walks up to the black coffin and stops.
  void WalkToCoffin() {
    uiManager->BtnsFalse();
    blockPanel.Show();
    boss1.Show().SetPos({-500, -300});
    boss2go.SetPos({350, -311});
    boss1.MoveTo({350, -300}, Seconds(1.4));
  }
  // He steps up to it and reaches for the lid.
  void StepUp() {
    Swap(boss2go, boss3);
    ShowAndMoveBy(boss3, {0, 100}, Seconds(0.7));
  }

  // Up to the coffin and its lid creaking open: on the mummy, who flattens him, or, with the
  // hero inside, on the hero.
  Sequence BossAtCoffin(bool mummy) {
    WalkToCoffin();
    co_await Wait(Seconds(1.9));
    Swap(boss1, boss2go);
    Sound(Se::Caught);
    co_await Wait(Seconds(1.1));
    StepUp();
    if (!mummy) Sound(Se::Swing);
    co_await Wait(Seconds(1));
    Sound(Se::Creak);
    Swap(boss3, boss4);
    co_await Wait(Seconds(1));
    if (!mummy) {
      Swap(coffB2, coffB3);
      Sound(Se::Shock);
      co_await Wait(Seconds(1.5));
      Out(1, 2, true);
      co_return;
    }
    Sound(Se::Smack);
    Swap(coffB2, coffB4);
    co_await Wait(Seconds(0.5));
    Sound(Se::Caught);
    Swap(boss4, boss5);
    co_await Wait(Seconds(1.5));
    Sound(Se::Crash);
    Swap(boss5, boss6);
    co_await Wait(Seconds(2));
    Clear(1);
  }

  // The key turned in the red coffin: the lid creaks open on its ghost.
  Sequence Otsu() {
    Block(buka1);
    Sound(Se::Key);
    co_await Wait(Seconds(1));
    Swap(coffA1, coffA2);
    Sound(Se::Creak);
    co_await Wait(Seconds(1));
    Swap(coffA2, coffA3);
    Sound(Se::Smack);
    co_await Wait(Seconds(0.5));
    Swap(buka1, buka2);
    Sound(Se::Caught);
    co_await Wait(Seconds(1));
    Swap(buka2, buka3);
    Sound(Se::Thud);
    co_await Wait(Seconds(2));
    Out(27, static_cast<int>(Jingle::Eerie), true);
  }

  // The hero at the red coffin: turning the key, aghast, scared stiff.
  Object buka1 = Find("buka1"), buka2 = Find("buka2"), buka3 = Find("buka3");
  Object box1 = Find("box1"), box2 = Find("box2");  // locked, open
  // The red coffin shut, creaking open, open on its ghost.
  Object coffA1 = Find("coffA1"), coffA2 = Find("coffA2"), coffA3 = Find("coffA3");
  // The black coffin shut, with the hero inside, opened on him as he is, opened on the mummy.
  Object coffB1 = Find("coffB1"), coffB2 = Find("coffB2"), coffB3 = Find("coffB3"), coffB4 = Find("coffB4");
  // Stepping up to the coffin, lifting the lid, aghast, out cold.
  Object boss3 = Find("boss3"), boss4 = Find("boss4"), boss5 = Find("boss5"), boss6 = Find("boss6");
};

SLIP_STAGE(Stage81Manager)

}  // namespace slip
