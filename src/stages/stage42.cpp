// Behind the school at night. The model's head cloth and the white robe from the old locker make
// a ghost costume; worn at the wall, it frightens the boss away. Hiding in the grass or at the
// wall without it wakes the real ghost that lives there.
#include "stages/skeleton.h"

namespace slip {

class Stage42Manager final : public FormAStage {
 public:
  Stage42Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 42) {
    OnTap("Tap_Grass", [this] {
      Swap(buka0, buka6);
      Play(Tap_Grass_2(false));
    });
    OnTap("Tap_Wall", [this] {
      buka0.Hide();
      buka6.SetPos({423, 110});
      buka7.SetPos({297, 71});
      buka6.Show();
      Play(Tap_Grass_2(true));
    });
    OnTap("Tap_Model2", [this] {
      Swap(model2, model1);
      Give("triangle");
      Gather(ghostcostume);
    });
    OnTap("Tap_Whitecostume", [this] {
      PickUp(whitecostume, "whitecostume");
      Gather(ghostcostume);
    });
    OnTap("Tap_Locker4", [this] {
      locker2.Show();
      Sound(Se::Clack);
    });
    OnTap("Tap_Locker2", [this] {
      locker2.Hide();
      Sound(Se::Clack);
    });
    OnDrop("ghostcostume", "drop1", &Stage42Manager::GhostcostumeToWall);
  }

 private:
  Sequence Tap_Grass_2(bool wall) {
    Block();
    co_await Wait(Seconds(0.5));
    (wall ? ghostB : ghostA).Show();
    Swap(buka6, buka7);
    Sound(Se::Yelp);
    co_await Wait(Seconds(1));
    Out(27, Jingle::Eerie);
  }

  void GhostcostumeToWall() {
    Swap(buka0, buka84);
    boss1.Show();
    Sound(Se::Hop);
    Play(BossStop());
  }

  // Not the catch: the boss stops at the ghost, and runs.
  Sequence BossStop() {
    Block();
    boss1.MoveXTo(440, Seconds(2));
    co_await Wait(Seconds(2.5));
    Swap(boss1, boss2);
    Sound(Se::Caught);
    co_await Wait(Seconds(1));
    Swap(boss2, boss41);
    Sound(Se::Yelp);
    co_await Wait(Seconds(1));
    Swap(boss41, boss44);
    boss44.MoveXTo(-150, Seconds(1));
    Sound(Se::Gust);
    co_await Wait(Seconds(1.5));
    Clear(23, Jingle::Sting);
  }

  Object buka6 = Find("buka6");                             // crouched, hiding
  Object buka7 = Find("buka7");                             // leaping back from the ghost
  Object buka84 = Find("buka84");                           // in the robe and head cloth, arms out, at the wall
  Object boss2 = Find("boss2");                             // stopped, peering at the wall
  Object boss41 = Find("boss41");                           // frightened
  Object boss44 = Find("boss44");                           // running
  Object ghostA = Find("ghostA");                           // out of the grass
  Object ghostB = Find("ghostB");                           // out of the wall
  Object model1 = Find("model1"), model2 = Find("model2");  // without and with the cloth
  Object locker2 = Find("locker2");                         // the door, shut
  Object whitecostume = Find("whitecostume");
  Recipe ghostcostume{{"triangle", "whitecostume"}, "ghostcostume"};
};

SLIP_STAGE(Stage42Manager)

}  // namespace slip
