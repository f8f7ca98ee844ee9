// The chief's second stop, the open yard: put a board up on the empty sign stand and he crouches
// behind it as the gorilla charges past. Ducking behind the delinquent fools nobody.
#include "stages/skeleton.h"

namespace slip {

class Stage24bManager final : public ChainStage {
 public:
  Stage24bManager(Scene& scene, GameContext& ctx) : ChainStage(scene, ctx) {
    OnTap("TapYan", [this] {
      Swap(bossB0, bossB4);
      Play(GorillaCatch(gori1, {-363, -41}, gori5));
      Sound(Se::Place);
    });
    // Whatever the player holds goes up on the stand.
    OnDropAny("drop2", [this] {
      Swap(bossB0, bossB5);
      Play(GoriAway());
      Sound(Se::Swish);
    });
  }

 private:
  void OnStart() override { OpenFromBlack(bossB2, bossB0); }

  Sequence GoriAway() {
    Block();
    gori1.Show().SetPos({-363, -41}).MoveTo({1137, -41}, Seconds(3));
    co_await Wait(Seconds(3.5));
    Swap(bossB5, bossB2);
    board.Show();
    Sound(Se::Hop);
    bossB2.SetPos({300, -63}).SetScale({1, 1});
    Play(Dash(bossB2, -700, Seconds(2), Seconds(1.5), [this] { Play(FadeOut(Seconds(1), Seconds(2), "Stage24c")); }));
  }

  Object bossB0 = Find("bossB0");                       // in the open, looking for cover
  Object bossB2 = Find("bossB2");                       // on the run; faces left unmirrored
  Object bossB4 = Find("bossB4");                       // ducked behind the delinquent, sticking out both sides
  Object bossB5 = Find("bossB5");                       // behind the board on the stand
  Object board = Find("board");                         // left up on the stand
  Object gori1 = Find("gori1"), gori5 = Find("gori5");  // charging, grabbing
};

SLIP_STAGE(Stage24bManager)

}  // namespace slip
