// One mannequin is missing from its plinth. In the long wig off mannequin A, posed stiff in its
// place, the hero gives the boss such a turn that he falls over, and the hero is off. On the
// plinth bare-headed he is only himself; behind mannequin B the boss is already waiting.
#include "stages/skeleton.h"

namespace slip {

class Stage39Manager final : public FormAStage {
 public:
  Stage39Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 39) {
    // Bound on the wigged mannequin, which goes: the wig is given once.
    OnTap("Tap_MannequinA1", [this] {
      Give("hair2");
      Swap(mannequinA1, mannequinA2);
    });
    OnTap("Tap_MannequinC1", [this] {
      Block(buka5);
      Sound(Se::Place);
      Play(BossStop(Catch{.to = {-150, boss1.Pos().y}, .catcher = boss2}, [this] { Out(1); }));
    });
    OnTap("Tap_MannequinB", [this] {
      Block(buka6);
      boss9.Show();
      Sound(Se::Place);
      Play(OutFlow());
    });
    OnDrop("hair2", "drop1", &Stage39Manager::Hair2ToMannequinC1);
  }

 private:
  void Hair2ToMannequinC1() {
    Block();
    Swap(mannequinC1, mannequinC2);
    Swap(buka0, buka81);
    Sound(Se::Hop);
    Play(ClearFlow());
  }

  Sequence ClearFlow() {
    boss1.SetPos({-1500, 63});
    boss1.MoveXTo(-500, Seconds(2));
    co_await Wait(Seconds(2.3));
    Swap(boss1, boss41);
    Sound(Se::Yelp);
    co_await Wait(Seconds(1));
    Swap(boss41, boss42);
    Sound(Se::Thud);
    co_await Wait(Seconds(0.5));
    Play(RunOff(buka81, {-1150, buka2.Pos().y}, [this] { Clear(1); }));
  }

  Sequence OutFlow() {
    boss9.MoveXTo(190, Seconds(1));
    co_await Wait(Seconds(1));
    Swap(buka6, buka7);
    Sound(Se::Shock);
    co_await Wait(Seconds(1));
    Out(16);
  }

  Object buka2 = Find("buka2");
  Object buka5 = Find("buka5");    // posed on the plinth, bare-headed
  Object buka6 = Find("buka6");    // gone up to mannequin B
  Object buka7 = Find("buka7");    // face to face with the boss
  Object buka81 = Find("buka81");  // posed on the plinth in the wig
  Object boss2 = Find("boss2");
  Object boss9 = Find("boss9");                                                 // lying in wait behind mannequin B
  Object boss41 = Find("boss41");                                               // the mannequin moved!
  Object boss42 = Find("boss42");                                               // over on his back
  Object mannequinA1 = Find("mannequinA1"), mannequinA2 = Find("mannequinA2");  // wigged, bald
  Object mannequinC1 = Find("mannequinC1"), mannequinC2 = Find("mannequinC2");  // empty, taken
};

SLIP_STAGE(Stage39Manager)

}  // namespace slip
