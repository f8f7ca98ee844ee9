// The chief's first stop, the back corridor: a sheet of cardboard over the laundry cart makes
// it a cart of boxes, and the gorilla marches past. Climbing into the bare cart only gets him
// carried off; the two lockers open and shut and hold nothing of use.
#include "stages/skeleton.h"

namespace slip {

class Stage24aManager final : public ChainStage {
 public:
  Stage24aManager(Scene& scene, GameContext& ctx) : ChainStage(scene, ctx) {
    OverFrame(sceneLoadPanel_24a);
    OnTap("TapBoard", [this] { PickUp(board2, "cardboard2"); });
    OnTap("TapLocker_R", [this] { Toggle(locker_R, open_R); });
    OnTap("TapLocker_L", [this] { Toggle(locker_L, open_L); });
    OnTap("TapDaisya", [this] {
      Swap(bossB0, bossB3);
      Play(GorillaCatch(gori1, {-263, -41}, gori5));
      Sound(Se::Place);
    });
    OnDrop("cardboard2", "drop1", &Stage24aManager::BoardToDaisha);
  }

 private:
  void OnStart() override { OpenBehindLoading(sceneLoadPanel_24a, loadText, bossB2, bossB0); }

  void Toggle(Object locker, bool& open) {
    locker.SetPicture(open ? kLockerShut : kLockerOpen);
    open = !open;
    Sound(Se::Clack);
  }

  void BoardToDaisha() {
    Swap(bossB0, board3);
    Play(GoriAway());
    Sound(Se::Swish);
  }

  Sequence GoriAway() {
    Block();
    gori1.Show().MoveTo({237, -41}, Seconds(3));
    co_await Wait(Seconds(3.5));
    Swap(board3, bossB2);
    Sound(Se::Hop);
    bossB2.SetScale({1, 1});
    Play(Dash(bossB2, -1500, Seconds(2), Seconds(1.5), [this] { Play(FadeOut(Seconds(0), Seconds(2), "Stage24b")); }));
  }

  static constexpr const char* kLockerShut = "props/locker-door";
  static constexpr const char* kLockerOpen = "props/locker-open";

  Object sceneLoadPanel_24a = Find("sceneLoadPanel_24a");
  Object loadText = Find("loadText");
  Object bossB0 = Find("bossB0");                       // by the cart
  Object bossB2 = Find("bossB2");                       // on the run; faces left unmirrored
  Object bossB3 = Find("bossB3");                       // crouched in the bare cart, in plain sight
  Object gori1 = Find("gori1"), gori5 = Find("gori5");  // marching, grabbing
  Object board2 = Find("board2");
  Object board3 = Find("board3");  // the cardboard over the cart, the chief under it
  Object locker_R = Find("locker_R"), locker_L = Find("locker_L");
  bool open_R = false, open_L = false;
};

SLIP_STAGE(Stage24aManager)

}  // namespace slip
