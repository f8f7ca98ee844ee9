// The art room: the hero paints a poster of Kou and pins it on the board. Sat at the table, he
// is nothing to the boss beside it: the boss climbs up to look, tears it down, and has Kou to
// answer to. The table with no poster up, or a word with Kou, ends badly.
#include "stages/skeleton.h"

namespace slip {

class Stage58Manager final : public FormBStage {
 public:
  Stage58Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 58) {
    OnTap("TapPaper", [this] {
      PickUp(paper, "paper3");
      Log("paper3");
    });
    OnTap("TapStand", [this] {
      if (!isPaper) return;
      Play(Stand());
      isPaper = false;
    });
    OnTap("TapTable", [this] {
      Swap(buka0, buka1tabel);
      Sound(Se::Place);
      Play(isPaper2 ? BossStopCL() : BossStopGO(1, -200));
    });
    OnTap("TapKou", [this] {
      Swap(buka0, buka3kou);
      Swap(kou1, kou2);
      Play(KouMad());
    });
    OnDrop("paper3", "drop1", [this] {
      Sound(Se::Place);
      Play(Paper());
      isPaper = true;
    });
    OnDrop("paper4", "drop2", [this] {
      Sound(Se::Place);
      Log("drop2");
      kouPoster.Show();
      isPaper2 = true;
    });
  }

 private:
  Sequence Paper() {
    blockPanel.Show();
    Swap(buka0, bukapaper);
    Swap(paint1, paint2);
    co_await Wait(Seconds(1.5));
    Swap(paint2, paint3);
    paintstand.Hide();
    Swap(bukapaper, buka0);
    blockPanel.Hide();
  }

  // The poster leaves the easel with the hero, so it is never on the easel and the wall at once.
  Sequence Stand() {
    blockPanel.Show();
    Swap(buka0, buka2stand);
    paint3.Hide();
    co_await Wait(Seconds(1.9));
    Give("paper4");
    Log("paper4");
    Swap(buka2stand, buka0);
    blockPanel.Hide();
  }

  // The boss stops, climbs up to the poster, tears it down in front of Kou, and forgets the hero.
  Sequence BossStopCL() {
    co_await Wait(WalkUp(1, -200));
    Swap(boss1, boss2go);
    Sound(Se::Caught);
    co_await Wait(Seconds(1));
    Sound(Se::Swing);
    Swap(boss2go, boss3);
    boss3.MoveTo({boss3.Pos().x, 110}, Seconds(1.4));
    co_await Wait(Seconds(2));
    kouPoster.Hide();
    Sound(Se::Tear);
    Swap(boss3, boss4);
    co_await Wait(Seconds(1));
    HairOff();
    Sound(Se::Shock);
    Swap(kou1, kou2);
    Swap(boss4, boss5);
    co_await Wait(Seconds(2));
    Clear(33, Jingle::ClearA);
  }

  Sequence KouMad() {
    Block();
    HairOff();
    co_await Wait(Seconds(1.9));
    Out(40, 2);
  }

  // Kou's hairpiece leaves his head, straight up.
  void HairOff() { kouhair.MoveTo({kouhair.Pos().x, 65}, Seconds(1)); }

  Object buka1tabel = Find("buka1tabel");  // seated at the table
  Object buka2stand = Find("buka2stand");  // holding up the finished poster
  Object buka3kou = Find("buka3kou");      // teasing Kou
  Object bukapaper = Find("bukapaper");    // painting at the easel
  // The boss up on the stool to look at the poster, tearing it down, and left with the halves.
  Object boss3 = Find("boss3"), boss4 = Find("boss4"), boss5 = Find("boss5");
  Object kou1 = Find("kou1"), kou2 = Find("kou2");  // calm, enraged
  Object kouhair = Find("kouhair");                 // his hairpiece, over either pose
  Object kouPoster = Find("kouPoster");             // pinned on the board
  Object paper = Find("paper");
  Object paint1 = Find("paint1"), paint2 = Find("paint2"), paint3 = Find("paint3");  // blank, begun, done
  Object paintstand = Find("paintstand");                                            // the bare sheet on the easel
  bool isPaper = false;   // the paper is on the easel, painted, not yet taken
  bool isPaper2 = false;  // the poster is up on the board
};

SLIP_STAGE(Stage58Manager)

}  // namespace slip
