// The farm field: a hoe laid in the mud where the boss always walks springs up into his face.
// Hoeing the bed in plain sight only gets the hero caught; cutting the gorilla's prize cabbages
// brings the gorilla.
#include "stages/skeleton.h"

namespace slip {

class Stage72Manager final : public FormBStage {
 public:
  Stage72Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 72) {
    // The scarecrow's bundle of hoes and the rack of sickles are supplies: one on every tap.
    OnTap("TapKaka", [this] { Give("hoe"); });
    OnTap("TapCut", [this] { Give("cut"); });
    OnTap("TapTool", [this] { Sound(Se::Clack); });
    OnDrop("hoe", "drop1", [this] {
      Sound(Se::Place);
      Swap(buka0, buka1);
      Play(BossStopGO(2, -200));
    });
    OnDrop("hoe", "drop2", [this] {
      Sound(Se::Place);
      Swap(buka0, buka3);
      kaka.Show();
      Play(BossCL(-115));
    });
    OnDrop("cut", "drop1", [this] {
      Sound(Se::Shock);
      Swap(buka0, buka2);
      Play(GO());
    });
  }

 private:
  // The boss walks up, stops on the hoe's blade 50 short of the usual spot, and the handle
  // comes up.
  Sequence BossCL(float yPos) {
    Block();
    boss1.Show().SetPos({-500, yPos}).MoveTo({300, yPos}, Seconds(1.4));
    co_await Wait(Seconds(1.5));
    Swap(boss1, boss4);
    Sound(Se::Whack);
    kaka.Hide();
    co_await Wait(Seconds(1.5));
    Sound(Jingle::KnockedOut);
    Swap(boss4, boss5);
    co_await Wait(Seconds(1.5));
    Clear(2);
  }

  // The gorilla storms in from the side to save his cabbages.
  Sequence GO() {
    Block();
    ShowAndMoveBy(boss3, {500, 0}, Seconds(1));
    co_await Wait(Seconds(1.9));
    Out(2, 2, true);
  }

  Object boss3 = Find("boss3");  // the gorilla
  Object boss4 = Find("boss4");  // the handle in his face
  Object boss5 = Find("boss5");  // flat on his back
  Object buka1 = Find("buka1");  // hoeing the bed
  Object buka2 = Find("buka2");  // cutting a cabbage
  Object buka3 = Find("buka3");  // standing back, whistling
  Object kaka = Find("kaka");    // the hoe laid in the mud
};

SLIP_STAGE(Stage72Manager)

}  // namespace slip
