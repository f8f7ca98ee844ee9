// A snowy morning in the front court: the hero rolls himself into the third of a row of snowmen
// and the boss walks past him. The bench is the one place the boss looks.
#include "stages/skeleton.h"

namespace slip {

class Stage93Manager final : public FormBStage {
 public:
  Stage93Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 93) {
    // The heap of snow is a supply: a snowball on every tap.
    OnTap("TapSnow", [this] { Give("snowball"); });
    OnTap("TapObj", [this] { Play(Move()); });
    OnTap("Taps", [this] { Sound(Se::Swish); });
    OnTap("TapBench", [this] {
      Sound(Se::Swing);
      Play(BossStopGO(2, -250, 56));
    });
    // The snowball only crowns the disguise, so it stays in the bar.
    OnDropKeep("snowball", "drop1", [this] {
      Sound(Se::Place);
      Swap(buka0, buka3);
      Play(BossAwayCL(2, -200, 2));
    });
  }

 private:
  // A roll: the first makes the big snowball bigger; every later one makes it the biggest and
  // it bowls Ota aside. The ball being pushed goes 100 further left each time.
  Sequence Move() {
    blockPanel.Show();
    Swap(buka0, bukasnowball);
    Sound(Se::Snow);
    ShowAndMoveBy(snowball0, {-100, 0}, Seconds(1));
    co_await Wait(Seconds(1));
    if (move == 1) {
      Swap(ota1, ota2);
      Swap(snowball2, snowball3);
    } else {
      Swap(snowball1, snowball2);
      move = 1;
    }
    bukasnowball.Hide();
    blockPanel.Hide();
    buka0.Show();
  }

  Object snowball0 = Find("snowball0");  // the ball being pushed along
  Object snowball1 = Find("snowball1"), snowball2 = Find("snowball2"),
         snowball3 = Find("snowball3");             // the big snowball: small, bigger, biggest
  Object buka3 = Find("buka3");                     // the third snowman
  Object bukasnowball = Find("bukasnowball");       // pushing
  Object ota1 = Find("ota1"), ota2 = Find("ota2");  // watching, bowled aside
  int move = 0;                                     // 1 once the first roll has grown the ball
};

SLIP_STAGE(Stage93Manager)

}  // namespace slip
