// The idol can't start her show without the mic Ota is clutching. Once she sings, one chess
// player runs off to cheer, and his empty seat at the board hides the hero as a club member.
// Sat down before that, or singing at the players himself, the hero only brings the boss.
#include "stages/skeleton.h"

namespace slip {

class Stage59Manager final : public FormBStage {
 public:
  Stage59Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 59) {
    // Bound to `ota1` alone, which leaves: the mic is handed out once.
    OnTap("TapMic", [this] {
      Swap(ota1, ota2);
      Give("mic");
      Log("mic");
    });
    OnTap("TapChess", &Stage59Manager::TapChess);
    OnDrop("mic", "drop2", [this] {
      Log("drop2");
      Swap(buka0, buka3);
      Swap(chessA1, chessA2);
      Swap(chessB1, chessB2);
      Play(BossStopGO(1, -200));
    });
    OnDrop("mic", "drop1", [this] {
      Log("drop1");
      Swap(idol1, idol2);
      Sound(Se::Cheers);
      chessB1.Hide();
      ota2.Hide();
      otaGuy1.Show();
      otaGuy2.Show();
      isMic = true;
    });
  }

 private:
  void TapChess() {
    buka0.Hide();
    if (isMic) {
      buka2.Show();
      Play(BossAwayCL(1, -200, 2));
    } else {
      buka1.Show();
      Play(BossStopGO(1, -200));
    }
  }

  Object buka1 = Find("buka1");  // squeezed in beside a full table
  Object buka2 = Find("buka2");  // in the free seat, deep in the game
  Object buka3 = Find("buka3");  // singing at the players
  Object chessA1 = Find("chessA1"), chessA2 = Find("chessA2");  // playing, disturbed
  Object chessB1 = Find("chessB1"), chessB2 = Find("chessB2");
  Object ota1 = Find("ota1"), ota2 = Find("ota2");  // with and without the mic
  Object idol1 = Find("idol1"), idol2 = Find("idol2");  // waiting, singing
  Object otaGuy1 = Find("otaGuy1"), otaGuy2 = Find("otaGuy2");  // Ota and chess player B, cheering
  bool isMic = false;  // the idol has her mic back
};

SLIP_STAGE(Stage59Manager)

}  // namespace slip
