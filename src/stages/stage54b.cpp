// The boss's schooldays, the corridor: his teacher stands in the way. Give Ota the paper fan and
// he breaks into his idol dance; the boss dances beside him, one more fan, the teacher stalks
// off, and the boss runs for it into the second ending. The waste basket only falls over.
#include "stages/skeleton.h"

namespace slip {

class Stage54bManager final : public ChainStage {
 public:
  Stage54bManager(Scene& scene, GameContext& ctx) : ChainStage(scene, ctx) {
    OnTap("Tap_Trash1", [this] {
      Swap(trash1, trash2);
      Sound(Se::Knocked);
    });
    OnTap("Tap_Fan1", [this] { PickUp(fan, "fan2"); });
    OnDrop("fan2", "drop1", &Stage54bManager::FanToOtaB2);
  }

 private:
  void OnStart() override { OpenFromBlack(youngBoss5, youngBoss0); }

  void FanToOtaB2() {
    Swap(otaB1, otaB2);
    Swap(youngBoss0, youngBoss3);
    Play(SenseiAway());
    Play(Otagei_Ota());
    Play(Otagei_Boss());
  }

  // The block panel stays up until the scene changes.
  Sequence SenseiAway() {
    Block();
    sensei1.MoveXTo(500, Seconds(3));
    co_await Wait(Seconds(3));
  }

  // Ota's dance: nine rounds, a hop at each turn.
  Sequence Otagei_Ota() { return Sway(otaB2, {-151, 45}, {-283, 45}, 9, true, nullptr); }

  // The boss's: five rounds beside him, then he runs for it.
  Sequence Otagei_Boss() {
    return Sway(youngBoss3, {-438, 48}, {-570, 48}, 5, false, [this] {
      youngBoss3.Hide();
      youngBoss5.SetScale({-1, 1}).Show();
      Sound(Se::Hop);
      Play(Dash(youngBoss5, -1500, Seconds(2), Seconds(2.5),
                [this] { Play(FadeOut(Seconds(1), Seconds(2), "Ending2")); }));
    });
  }

  Object youngBoss0 = Find("youngBoss0");  // face to face with the teacher
  Object youngBoss3 = Find("youngBoss3");  // dancing
  Object youngBoss5 = Find("youngBoss5");  // running; faces right unmirrored
  Object sensei1 = Find("sensei1");
  Object otaB1 = Find("otaB1"), otaB2 = Find("otaB2");      // waiting, dancing with the fan
  Object trash1 = Find("trash1"), trash2 = Find("trash2");  // standing, knocked over
  Object fan = Find("fan");
};

SLIP_STAGE(Stage54bManager)

}  // namespace slip
