// The rooftop. With the flag half-way down and Ota's fan turned on it, the school flag blows
// straight across the hero on his spot and the boss walks by a flag. Any other way he is seen.
#include "stages/skeleton.h"

namespace slip {

class Stage11Manager final : public FormAStage {
 public:
  Stage11Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 11) {
    OnTap("TapFan", &Stage11Manager::TapFan);
    OnTap("TapPole", &Stage11Manager::TapPole);
    OnTap("TapPoint", &Stage11Manager::TapPoint);
  }

 private:
  void TapFan() {
    if (fanScale == 1) {
      TurnRight();
      fanScale = -1;
    } else {
      TurnLeft();
      fanScale = 1;
    }
    Sound(Se::Place);
  }

  // Turned away from Ota, the fan blows on the flag.
  void TurnRight() {
    fan.SetScale({-1, 1});
    Swap(ota2, ota3);
    Swap(flag1, flag2);
    flagNo = 2;
  }

  void TurnLeft() {
    fan.SetScale({1, 1});
    Swap(ota3, ota2);
    Swap(flag2, flag1);
    flagNo = 1;
  }

  // The arrows stay: only the block panel rises, for as long as the flag moves.
  void TapPole() {
    blockPanel.Show();
    Swap(buka0, buka14);
    Play(FlagMove());
    Sound(Se::Swish);
  }

  Sequence FlagMove() {
    // Both flags travel, so the hidden one is at the same height when the fan turns.
    float drop = flagUp ? -130.0f : 0.0f;
    flag1.MoveTo({212, 329 + drop}, Seconds(1.6));
    flag2.MoveTo({318, 383 + drop}, Seconds(1.6));
    flagUp = !flagUp;
    co_await Wait(Seconds(1.6));
    Swap(buka14, buka0);
    blockPanel.Hide();
  }

  void TapPoint() {
    Block(buka10);
    Sound(Se::Place);
    if (!flagUp && flagNo == 2) {
      boss1.SetPos({-507, -82});
      Passing walk{.to = {993, -82}, .pose = buka10, .runTo = Vec2{-378, 72}};
      Play(BossAway(walk, [this] { Clear(4, Jingle::Eerie); }));
    } else {
      boss1.Show();
      Play(BossStop(Catch{.to = {293, -82}, .catcher = boss2}, [this] { Out(1); }));
    }
  }

  Object boss2 = Find("boss2");
  Object buka10 = Find("buka10");  // on the spot
  Object buka14 = Find("buka14");  // hauling on the halyard
  Object ota2 = Find("ota2");      // in the fan's breeze
  Object ota3 = Find("ota3");      // the breeze gone
  Object fan = Find("fan");
  Object flag1 = Find("flag1");  // hanging limp
  Object flag2 = Find("flag2");  // blown out flat
  bool flagUp = true;
  int flagNo = 1;
  int fanScale = 1;
};

SLIP_STAGE(Stage11Manager)

}  // namespace slip
