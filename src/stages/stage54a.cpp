// The boss's schooldays, the changing room: his teacher is coming. The empty locker on the right
// takes him in and shuts while the teacher marches through, and he runs for it. The door opens
// on the teacher himself; the crammed locker on the left bursts with a din that brings him.
#include "stages/skeleton.h"

namespace slip {

class Stage54aManager final : public ChainStage {
 public:
  Stage54aManager(Scene& scene, GameContext& ctx) : ChainStage(scene, ctx) {
    OverFrame(sceneLoadPanel_54a);
    OnTap("Tap_Door", [this] {
      Block();
      door2.Show();
      youngBoss0.Hide();
      youngBoss2.Show().SetPos({-440, 126});
      Sound(Se::Shock);
      After(Seconds(1), [this] { Out(38, Jingle::Sting); });
    });
    OnTap("Tap_LockerL_1", [this] {
      Block();
      lockerL_1.Hide();
      Swap(youngBoss0, youngBoss2);
      Sound(Se::Clack);
      After(Seconds(1), [this] { Out(39, Jingle::PunchLine); });
    });
    OnTap("Tap_LockerR_1", [this] {
      lockerR_1.Hide();
      Sound(Se::Clack);
    });
    OnTap("Tap_LockerR_2", [this] {
      lockerR_1.Hide();
      Swap(youngBoss0, youngBoss3);
      Sound(Se::Hop);
      Play(SenseiAway());
    });
  }

 private:
  void OnStart() override { OpenBehindLoading(sceneLoadPanel_54a, loadText, youngBoss5, youngBoss0); }

  Sequence SenseiAway() {
    Block();
    co_await Wait(Seconds(1));
    lockerR_1.Show();
    Sound(Se::Clack);
    sensei2.Show().MoveXTo(1200, Seconds(3));
    co_await Wait(Seconds(3));
    lockerR_1.Hide();
    youngBoss3.Hide();
    youngBoss5.Show().SetPos({300, -53}).SetScale({-1, 1});
    Sound(Se::Hop);
    Play(Dash(youngBoss5, -200, Seconds(1), Seconds(1), [this] { Play(FadeOut(Seconds(0), Seconds(2), "Stage54b")); }));
  }

  Object sceneLoadPanel_54a = Find("sceneLoadPanel_54a");
  Object loadText = Find("loadText");
  Object youngBoss0 = Find("youngBoss0");  // on the lookout
  Object youngBoss2 = Find("youngBoss2");  // caught: by the left locker, or at the door
  Object youngBoss3 = Find("youngBoss3");  // squeezed into the right locker
  Object youngBoss5 = Find("youngBoss5");  // running; faces right unmirrored
  Object sensei2 = Find("sensei2");        // marching through
  Object door2 = Find("door2");            // open, the teacher in it
  Object lockerR_1 = Find("lockerR_1");    // the right locker's door, shut
  Object lockerL_1 = Find("lockerL_1");    // the left locker's door, bulging
};

SLIP_STAGE(Stage54aManager)

}  // namespace slip
