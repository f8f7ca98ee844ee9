// Off the roof by parachute: the pack dropped on the lookout stand sends the hero sailing over
// the parapet. Jumping without it, poking the hornets' nest or handing the delinquent a kite
// all end badly.
#include "stages/skeleton.h"

namespace slip {

class Stage34Manager final : public FormAStage {
 public:
  Stage34Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 34) {
    OnTap("Tap_Parachute", [this] { PickUp(parachute, "parachute"); });
    OnTap("Tap_Tako", [this] { PickUp(tako, "tako"); });
    OnTap("Tap_Stand", [this] {
      Block(buka74);
      Sound(Se::Place);
      Play(OutFlow());
    });
    OnTap("Tap_Nest", [this] {
      Block(buka63);
      Sound(Se::Place);
      After(Seconds(1), [this] { Out(22); });
    });
    OnDrop("parachute", "drop1", [this] {
      Block(buka75);
      Sound(Se::Place);
      After(Seconds(1), [this] { Clear(18, Jingle::Soaring); });
    });
    // The delinquent takes the kite and the stage ends there and then, the scene as it was.
    OnDrop("tako", "drop2", [this] { Out(21); });
  }

 private:
  Sequence OutFlow() {
    co_await Wait(Seconds(1));
    Swap(buka74, buka9);
    Sound(Se::Thud);
    co_await Wait(Seconds(0.5));
    Out(3, Jingle::KnockedOut);
  }

  Object buka9 = Find("buka9");    // falling
  Object buka63 = Find("buka63");  // poking at the nest
  Object buka74 = Find("buka74");  // on the stand with nothing on his back
  Object buka75 = Find("buka75");  // off the stand, the canopy opening
  Object parachute = Find("parachute");
  Object tako = Find("tako");
};

SLIP_STAGE(Stage34Manager)

}  // namespace slip
