// On the roof of the old wing a huge bird keeps her nest. In the white helmet from the box the
// hero sits in it as one egg more: the boss walks by and the bird settles on him. Bareheaded in
// the nest, he is only an intruder to be pecked.
#include "stages/skeleton.h"

namespace slip {

class Stage51Manager final : public FormAStage {
 public:
  Stage51Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 51) {
    OnTap("Tap_Cardboard4_L", [this] {
      Swap(cardboard4_L, cardboard1_L);
      Sound(Se::Clunk);
    });
    OnTap("Tap_Helmet", [this] { PickUp(helmet, "helmet"); });
    OnTap("Tap_Nest2", &Stage51Manager::TapNest2);
    OnDrop("helmet", "drop1", &Stage51Manager::HelmetToNest2);
  }

 private:
  void HelmetToNest2() {
    buka0.Hide();
    Swap(nest2, nest3);
    boss1.Show();
    Sound(Se::Hop);
    Play(BossAway());
  }

  // The boss is still on his way when the bird comes home.
  Sequence BossAway() {
    Block();
    boss1.Show().MoveXTo(1200, Seconds(3));
    co_await Wait(Seconds(1.5));
    bird.Show().MoveTo(kOnNest, Seconds(1.5));
    Sound(Se::Whoosh);
    co_await Wait(Seconds(1.5));
    Clear(30, Jingle::Sting);
  }

  void TapNest2() {
    Block(buka63);
    bird.Show();
    Sound(Se::Place);
    bird.MoveTo(kOnNest, Seconds(1));
    Sound(Se::Whoosh);
    // Being pecked is no failure to report.
    After(Seconds(1), [this] { OutWith(36, static_cast<int>(Jingle::Sting), false); });
  }

  static constexpr Vec2 kOnNest{284, 150};

  Object buka63 = Find("buka63");                                                   // in the nest, bareheaded
  Object cardboard4_L = Find("cardboard4_L"), cardboard1_L = Find("cardboard1_L");  // closed, open
  Object helmet = Find("helmet");
  Object nest2 = Find("nest2");  // as the bird left it
  Object nest3 = Find("nest3");  // with the helmeted hero among the eggs
  Object bird = Find("bird");
};

SLIP_STAGE(Stage51Manager)

}  // namespace slip
