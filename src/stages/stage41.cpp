// The clubroom. Socks from the left bin go on the fan, and their smell turns the boss back before
// he reaches the hero. The right bin takes the hero head first; beside the bookshelf he is seen.
#include "stages/skeleton.h"

namespace slip {

class Stage41Manager final : public FormAStage {
 public:
  Stage41Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 41) {
    OnTap("Tap_TrashBox1_L", [this] {
      Swap(trashbox1_L, trashbox2_L);
      Sound(Se::Thud);
    });
    OnTap("Tap_TrashBox1_R", [this] {
      Swap(trashbox1_R, trashbox2_R);
      Swap(buka0, buka16);
      Sound(Se::Thud);
      Play(OutFlow());
    });
    OnTap("Tap_Bookshelf2", [this] {
      Swap(buka0, buka81);
      boss1.Show();
      Sound(Se::Place);
      Block();
      Play(BossStop(Catch{.to = {440, boss1.Pos().y}, .catcher = boss2}, [this] { Out(1); }));
    });
    OnTap("Tap_Socks", [this] { PickUp(socks, "socks"); });
    OnDrop("socks", "drop1", &Stage41Manager::SocksToFan);
  }

 private:
  void SocksToFan() {
    Swap(buka0, buka83);
    wind.Show();
    Sound(Se::Hop);
    Play(ClearFlow());
  }

  Sequence ClearFlow() {
    Block();
    boss1.Show().MoveXTo(190, Seconds(1.5));
    co_await Wait(Seconds(2));
    Swap(boss1, boss45);
    Sound(Se::Yelp);
    co_await Wait(Seconds(1));
    Swap(boss45, boss42);
    Sound(Se::Thud);
    co_await Wait(Seconds(1));
    Clear(1);
  }

  Sequence OutFlow() {
    Block();
    co_await Wait(Seconds(1));
    Swap(buka16, buka17);
    Sound(Se::Thud);
    co_await Wait(Seconds(1));
    Out(3, Jingle::KnockedOut);
  }

  Object buka16 = Find("buka16");  // ducked down in the right bin
  Object buka17 = Find("buka17");  // gone in head first, legs in the air
  Object buka81 = Find("buka81");  // squeezed behind the bookshelf
  Object buka83 = Find("buka83");  // crouched behind the fan, holding his nose
  Object boss2 = Find("boss2");
  Object boss42 = Find("boss42");                                               // turning back, hand over his nose
  Object boss45 = Find("boss45");                                               // the smell hits him
  Object trashbox1_R = Find("trashbox1_R"), trashbox2_R = Find("trashbox2_R");  // closed, open
  Object trashbox1_L = Find("trashbox1_L"), trashbox2_L = Find("trashbox2_L");
  Object socks = Find("socks");
  Object wind = Find("wind");
};

SLIP_STAGE(Stage41Manager)

}  // namespace slip
