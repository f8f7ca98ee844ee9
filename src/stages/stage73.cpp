// The computer room: a game left running on the first computer stops the boss on his way to the
// box the hero hides in; he can't resist it, and Otsu catches him playing. Without the game he
// walks on to the box; the second computer sits right under Otsu's nose.
#include "stages/skeleton.h"

namespace slip {

class Stage73Manager final : public FormBStage {
 public:
  Stage73Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 73) {
    // The scene shows the running game on the first computer and the hero in the box.
    OnTap("TapCom", [this] {
      Sound(Se::Shock);
      Play(Com());
      iscom = true;
    });
    OnTap("TapCom2", [this] {
      Sound(Se::Shock);
      Play(Com2());
    });
    OnTap("TapBox", [this] {
      buka0.Hide();
      if (iscom)
        Play(BossStopCL(-200));
      else
        Play(BossStopGO(Lane{-1000, -170}, -200));
    });
  }

 private:
  // The arrows stay: this is no ending.
  Sequence Com() {
    blockPanel.Show();
    Swap(buka0, buka1);
    co_await Wait(Seconds(2));
    blockPanel.Hide();
    Swap(buka1, buka0);
  }

  Sequence Com2() {
    Block(buka2);
    co_await Wait(Seconds(1));
    Swap(otsu1, otsu2);
    Sound(Se::Caught);
    co_await Wait(Seconds(1.9));
    Out(6, 2, true);
  }

  // The boss stops at the game short of the box, plays, and Otsu walks in on him.
  Sequence BossStopCL(float yPos) {
    co_await Wait(WalkUp(1, yPos));
    Swap(boss1, boss2go);
    Sound(Se::Caught);
    co_await Wait(Seconds(1.9));
    Sound(Se::Shock);
    Swap(boss2go, boss3);
    co_await Wait(Seconds(1));
    ShowAndMoveBy(otsu3, {-300, 0}, Seconds(1.4));
    co_await Wait(Seconds(1.4));
    Swap(otsu3, otsu4);
    Sound(Se::Smack);
    co_await Wait(Seconds(1));
    Swap(boss3, boss4);
    Sound(Se::Caught);
    co_await Wait(Seconds(1.4));
    Clear(40, Jingle::Scandal);
  }

  bool iscom = false;  // the game runs on the first computer

  Object buka1 = Find("buka1");  // at the first computer
  Object buka2 = Find("buka2");  // at the second, in front of Otsu
  Object otsu1 = Find("otsu1");  // reading at his desk
  Object otsu2 = Find("otsu2");  // he has seen the hero
  Object otsu3 = Find("otsu3");  // walking over
  Object otsu4 = Find("otsu4");  // he has seen the boss
  Object boss3 = Find("boss3");  // playing the game
  Object boss4 = Find("boss4");  // caught at it
};

SLIP_STAGE(Stage73Manager)

}  // namespace slip
