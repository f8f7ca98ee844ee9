// The boss can't resist kittens: with the poster on the standing board, the bell brings him out
// to coo over it and the way out is free. The bell alone brings him straight to the hero, and
// the door opened too soon has him right behind it.
#include "stages/skeleton.h"

namespace slip {

class Stage18Manager final : public FormAStage {
 public:
  Stage18Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 18) {
    OnTap("TapCats", &Stage18Manager::TapCats);
    OnTap("TapBell", &Stage18Manager::TapBell);
    OnTap("TapDoor", &Stage18Manager::TapDoor);
    OnDrop("cats", "drop1", &Stage18Manager::CatsToBoard);
  }

 private:
  // The poster stays in the scene: it is shown again on the other board.
  void TapCats() {
    if (usedCats) return;
    cats.Hide();
    Give("cats");
    board_R.Show();
  }

  void CatsToBoard() {
    board_L.Hide();
    cats.Show().SetPos({-137, 105});
    usedCats = true;
    Sound(Se::Place);
  }

  void TapBell() {
    if (ringBell) return;
    Swap(buka0, buka52);
    Swap(bell1, bell2);
    Sound(Se::Bell);
    blockPanel.Show();
    if (!usedCats) {
      uiManager->BtnsFalse();
      boss1.Show();
      Play(BossStop());
      return;
    }
    Play(TapBell_2());
    ringBell = true;
  }

  Sequence TapBell_2() {
    co_await Wait(Seconds(1.5));
    Swap(buka52, buka0);
    setBoss = true;
    boss17.Show();
    blockPanel.Hide();
  }

  // No catch pose: the boss stops where he sees the hero.
  Sequence BossStop() {
    boss1.MoveTo({10, 202}, Seconds(0.8));
    co_await Wait(Seconds(1.3));
    Out(1);
  }

  void TapDoor() {
    Block();
    if (setBoss) {
      door.SetPicture(door2);
      Swap(buka0, buka26);
      Sound(Se::Hop);
      After(Seconds(1.5), [this] { Clear(1); });
      return;
    }
    Play(TapDoor_Out());
  }

  Sequence TapDoor_Out() {
    Swap(buka0, buka6);
    co_await Wait(Seconds(0.5));
    door.SetPicture(door2);
    Sound(Se::Slide);
    boss1_b.Show();
    co_await Wait(Seconds(0.5));
    boss1_b.SetPicture(boss16);
    Swap(buka6, buka7);
    Sound(Se::Shock);
    co_await Wait(Seconds(1));
    Out(1);
  }

  Object buka6 = Find("buka6");      // opening the door too soon
  Object buka7 = Find("buka7");      // caught at it
  Object buka26 = Find("buka26");    // slipping out
  Object buka52 = Find("buka52");    // ringing the bell
  Object boss1_b = Find("boss1_b");  // behind the door, reading
  const std::string boss16 = "figure:boss point angry vein";
  Object boss17 = Find("boss17");                       // cooing over the kittens
  Object bell1 = Find("bell1"), bell2 = Find("bell2");  // at rest, rung
  Object cats = Find("cats");
  Object board_R = Find("board_R");  // the right board without the poster
  Object board_L = Find("board_L");  // the standing board's old notices
  Object door = Find("door");
  const std::string door2 = "props/door-exit-open";
  bool usedCats = false;
  bool setBoss = false;
  bool ringBell = false;
};

SLIP_STAGE(Stage18Manager)

}  // namespace slip
