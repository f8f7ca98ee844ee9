// The school garden: a bean planted in the flower bed and watered grows into a beanstalk, and up
// it the hero climbs out of everyone's reach. Grubbing in the bed by hand brings the gardener;
// behind the statue the boss comes up and knocks it over.
#include "stages/skeleton.h"

namespace slip {

class Stage52Manager final : public FormAStage {
 public:
  Stage52Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 52) {
    OnTap("Tap_Wateringcan", [this] { PickUp(wateringcan, "wateringcan"); });
    OnTap("Tap_Beans1_L", [this] { PickUp(beans1_L, "beans1_L"); });
    // The shed stays open; another tap only rattles it again.
    OnTap("Tap_Tools1", [this] {
      tools2.Show();
      Sound(Se::Clack);
    });
    OnTap("Tap_Garden", [this] {
      Swap(buka0, buka23);
      Sound(Se::Place);
      Play(OtsuStop());
    });
    OnTap("Tap_Statue1", [this] {
      Swap(buka0, buka3);
      Sound(Se::Place);
      Play(Tap_Statue1_2());
    });
    OnTap("Tap_Beanstree", [this] {
      Swap(buka0, buka101);
      Sound(Se::Dash);
      Play(Tao_Beanstree_2());
    });
    // Nothing keeps the order but the pictures: the can waters only the planted bean, and only
    // the grown beanstalk can be climbed.
    OnDrop("beans1_L", "drop1", [this] {
      beans1_R.Show();
      Sound(Se::Place);
    });
    OnDrop("wateringcan", "drop2", [this] {
      Swap(beans1_R, beanstree);
      Sound(Se::Squirt);
    });
  }

 private:
  Sequence Tao_Beanstree_2() {
    Block();
    buka101.MoveYTo(720, Seconds(1.5));
    co_await Wait(Seconds(2));
    Clear(31, Jingle::Sting);
  }

  Sequence OtsuStop() {
    Block();
    otsu1.Show().MoveXTo(170, Seconds(1));
    co_await Wait(Seconds(1.5));
    Out(6);
  }

  // The boss has been in the scene all along, beyond the garden's left edge.
  Sequence Tap_Statue1_2() {
    Block();
    buka3.MoveXTo(-230, Seconds(1));
    co_await Wait(Seconds(1));
    boss1.MoveXTo(-270, Seconds(1.5));
    co_await Wait(Seconds(0.8));
    Swap(statue1, statue2);
    Sound(Se::Thud);
    co_await Wait(Seconds(1.2));
    Swap(boss1, boss2);
    Sound(Se::Caught);
    co_await Wait(Seconds(1));
    Out(37);
  }

  Object buka3 = Find("buka3");      // slipping behind the statue
  Object buka23 = Find("buka23");    // on his knees in the flower bed
  Object buka101 = Find("buka101");  // climbing the beanstalk
  Object boss2 = Find("boss2");
  Object otsu1 = Find("otsu1");
  Object tools2 = Find("tools2");  // the shed open
  Object beans1_L = Find("beans1_L");
  Object beans1_R = Find("beans1_R");  // planted
  Object wateringcan = Find("wateringcan");
  Object beanstree = Find("beanstree");
  Object statue1 = Find("statue1");
  Object statue2 = Find("statue2");  // knocked over
};

SLIP_STAGE(Stage52Manager)

}  // namespace slip
