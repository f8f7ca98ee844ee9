// Christmas Eve in the park square: one of the two trees never came. Wound in a string of lights
// the hero stands in its pot and the boss walks by; hiding in the leaves or tying up Ota does not.
#include "stages/skeleton.h"

namespace slip {

class Stage94Manager final : public FormBStage {
 public:
  Stage94Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 94) {
    // Three bulbs from three places: the merge counts places, not bulbs.
    OnTap("Tapstring", [this] { Take("string", "string"); });
    OnTap("Tapbolt1", [this] { Take("bolt", "bolt1"); });
    OnTap("Tapbolt2", [this] { Take("bolt", "bolt2"); });
    OnTap("Tapbolt3", [this] { Take("bolt", "bolt3"); });
    OnTap("TapLeaves", [this] {
      Sound(Se::Leaves);
      buka0.Hide();
      Play(BossStopGO(1, -200, 1));
    });
    OnDrop("stringlight", "drop1", [this] {
      Swap(buka0, buka3);
      Play(BossAwayCL(1, -200, 2));
      Sound(Se::Leaves);
    });
    OnDrop("string", "drop2", [this] {
      Sound(Se::Smack);
      Swap(buka0, buka2);
      Swap(ota1, ota2);
      Play(BossStopGO(2, -200, 57));
    });
  }

 private:
  void Take(const std::string& item, const std::string& part) {
    Give(item);
    Gather(lights, part);
  }

  Object buka2 = Find("buka2");                     // winding the string round Ota
  Object buka3 = Find("buka3");                     // the lit tree
  Object ota1 = Find("ota1"), ota2 = Find("ota2");  // waiting, tied up
  Recipe lights{{"string", "bolt1", "bolt2", "bolt3"}, "stringlight", 0, {}, {"string", "bolt"}};
};

SLIP_STAGE(Stage94Manager)

}  // namespace slip
