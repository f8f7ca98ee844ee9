// The back yard: a snake in the grass and a big carton by the door. Netted and shut in the
// carton, the snake is what the boss finds when he comes to look inside. The carton was never a
// hiding place: get in it and he finds the hero; grab the snake bare-handed and it bites.
#include "stages/skeleton.h"

namespace slip {

class Stage70Manager final : public FormBStage {
 public:
  Stage70Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 70) {
    // The net leans on the wall for anyone: each tap hands out another.
    OnTap("TapNet", [this] { Give("net"); });
    OnTap("TapBoxsound", [this] { Sound(Se::Clunk); });
    // The scene shows the bitten hero; the script only lets him go.
    OnTap("TapSnake", [this] {
      buka0.Hide();
      Play(Go());
    });
    OnTap("TapBox", [this] {
      buka0.Hide();
      Swap(box2, box3);
      Play(BossAtBox(2, -200, false));
    });
    // The grass the snake lay in keeps its tag: another net there finds another snake.
    OnDrop("net", "drop1", [this] {
      snake.Remove();
      Sound(Se::Place);
      Give("snake");
    });
    OnDrop("snake", "drop2", [this] {
      Swap(buka0, buka3cl);
      box2.Hide();
      box5.Hide();
      box4.Show();
      Sound(Se::Place);
      Play(BossAtBox(2, -200, true));
    });
  }

 private:
  // The boss walks up to the carton, looks, steps up to it and opens it: the hero under it, or
  // the snake in it.
  Sequence BossAtBox(int i, float yPos, bool snakeInside) {
    const float stop = StopLane(i).to;
    boss2.SetPos({stop, yPos - 11});
    boss3.SetPos({stop, yPos - 11});
    co_await Wait(WalkUp(i, yPos));
    Swap(boss1, boss2);
    Sound(Se::Caught);
    co_await Wait(Seconds(1.5));
    Swap(boss2, boss3);
    Sound(Se::Smack);
    boss3.MoveTo({stop, yPos + 200}, Seconds(1));
    co_await Wait(Seconds(1));
    if (!snakeInside) Sound(Se::Caught);
    Swap(boss3, boss4);
    Swap(snakeInside ? box4 : box3, snakeInside ? snake2 : buka2go);
    if (snakeInside) Sound(Se::Shock);
    co_await Wait(Seconds(1.5));
    if (!snakeInside) {
      Out(1, 2, true);
      co_return;
    }
    Sound(Jingle::KnockedOut);
    Swap(boss4, boss5);
    co_await Wait(Seconds(1.5));
    Clear(39);
  }

  Sequence Go() {
    Block();
    Sound(Se::Caught);
    co_await Wait(Seconds(2));
    Out(20, 2, true);
  }

  Object snake = Find("snake");                         // in the grass; gone once netted
  Object snake2 = Find("snake2");                       // rearing out of the opened carton
  Object buka2go = Find("buka2go");                     // found under the carton
  Object buka3cl = Find("buka3cl");                     // peeping from behind the stack
  Object box2 = Find("box2");                           // the carton, open
  Object box3 = Find("box3");                           // turned over the hero
  Object box4 = Find("box4");                           // shut on the snake
  Object box5 = Find("box5");                           // its lid, on the stack
  Object boss2 = Find("boss2"), boss3 = Find("boss3");  // at the carton: looking; stepping up
  Object boss4 = Find("boss4"), boss5 = Find("boss5");  // opening it; bitten
};

SLIP_STAGE(Stage70Manager)

}  // namespace slip
