// The music room. The grand piano's lid swallows the hero whole while the boss marches by; the
// big drum hides all but his head, and the stool at the keys hides nothing at all.
#include "stages/skeleton.h"

namespace slip {

class Stage10Manager final : public FormAStage {
 public:
  Stage10Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 10) {
    OnTap("TapPiano1", [this] {
      Swap(piano1, piano2);
      Sound(Se::Clunk);
    });
    OnTap("TapPiano2", &Stage10Manager::TapPiano2);
    OnTap("TapDrum", &Stage10Manager::TapDrum);
    OnTap("TapChair", &Stage10Manager::TapChair);
  }

 private:
  // The clear comes by the clock, when the boss has just left the room.
  void TapPiano2() {
    Block();
    Sound(Se::Clunk);
    buka0.Hide();
    Swap(piano2, piano3);
    boss1.Show().SetPos({-443, -81}).MoveTo({1057, -81}, Seconds(3));
    After(Seconds(3), [this] { Clear(3, Jingle::Sting); });
  }

  void TapDrum() {
    if (drumNo == 1) {
      drum1.SetPicture(drum2);
      drumNo = 2;
      Sound(Se::Place);
      return;
    }
    Block();
    buka0.Hide();
    drum1.SetPicture(drum4);
    After(Seconds(1), [this] { ChangeDrum(); });
    Sound(Se::Swish);
  }

  void ChangeDrum() {
    drum1.SetPicture(drum3);
    Sound(Se::Place);
    boss1.Show();
    outNo = 1;
    Play(BossStop());
  }

  void TapChair() {
    Block();
    Sound(Se::Piano);
    Swap(buka0, buka13);
    boss1.Show().SetPos({-743, -81});
    boss2.SetPos({257, -92});
    outNo = 2;
    Play(BossStop());
  }

  Sequence BossStop() {
    boss1.MoveTo(outNo == 1 ? Vec2{-440, -81} : Vec2{257, -81}, Seconds(2));
    co_await Wait(Seconds(2));
    Play(OutFlow());
  }

  Sequence OutFlow() {
    co_await Wait(Seconds(0.5));
    Swap(boss1, boss2);
    Sound(Se::Caught);
    co_await Wait(Seconds(1));
    if (outNo == 1) {
      // At the drum he lifts the head off and finds the hero under it.
      Swap(boss2, boss5);
      co_await Wait(Seconds(1));
      drum1.SetPicture(drum4);
      Sound(Se::Shock);
      co_await Wait(Seconds(1));
    }
    Out(1);
  }

  Object boss2 = Find("boss2");
  Object boss5 = Find("boss5");    // lifting the drum's head
  Object buka13 = Find("buka13");  // on the stool, playing
  Object piano1 = Find("piano1");
  Object piano2 = Find("piano2");  // lid raised
  Object piano3 = Find("piano3");  // lid down on the hero
  Object drum1 = Find("drum1");
  const std::string drum2 = "props/drum-open";
  const std::string drum3 = "props/drum-shut";  // head back on, the hero inside
  const std::string drum4 = "props/drum-hero";  // his head out of it
  int drumNo = 1;
  int outNo = 0;  // 1 at the drum, 2 at the stool
};

SLIP_STAGE(Stage10Manager)

}  // namespace slip
