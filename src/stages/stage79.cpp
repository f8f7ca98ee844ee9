// Kou's wig, sucked off his head with the vacuum cleaner, baits the cage trap: the boss comes
// for it and the trap shuts on him. A book there brings the gorilla instead.
#include "stages/skeleton.h"

namespace slip {

class Stage79Manager final : public FormBStage {
 public:
  Stage79Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 79) {
    // The vacuum and the books stay where they are, for another go.
    OnTap("TapVac", [this] { Give("vacuum"); });
    OnTap("TapBook", [this] { Give("book2"); });
    OnTap("TapHair", [this] { Play(Kou()); });
    OnTap("TapTrap", [this] { Play(BossStopGO(2, -200)); });
    OnDrop("vacuum", "drop1", [this] {
      Swap(buka0, buka3);
      Play(Hair());
    });
    OnDrop("book2", "drop2", [this] {
      Sound(Se::Place);
      book.Show();
      Swap(buka0, buka3);
      Play(Gori());
    });
    OnDrop("kouhair", "drop2", [this] {
      Swap(buka0, buka3);
      hair.Show();
      Play(Boss());
    });
  }

 private:
  Sequence Hair() {
    blockPanel.Show();
    buka0.Hide();
    Vec2 p = kouhair.Pos();
    kouhair.MoveTo({p.x, p.y + 140}, Seconds(1.5));
    Sound(Se::Vacuum);
    co_await Wait(Seconds(1.5));
    Give("kouhair");
    kouhair.Hide();
    buka3.Hide();
    Swap(kou1, kou2);
    buka0.Show();
    blockPanel.Hide();
  }

  // What comes for the bait walks up to the trap from 400 to its left.
  void Lure(Object who) {
    Block(buka4);
    Vec2 p = who.Pos();
    who.Show().MoveTo({p.x + 400, p.y}, Seconds(2));
    Sound(Se::Shock);
  }

  Sequence Boss() {
    Lure(boss3);
    co_await Wait(Seconds(1.7));
    Sound(Se::Smack);
    boss3.Hide();
    Swap(trap1, trap2);
    co_await Wait(Seconds(1.3));
    Clear(2);
  }

  Sequence Gori() {
    Lure(gori);
    co_await Wait(Seconds(1.5));
    Swap(buka4, buka5);
    Sound(Se::Caught);
    co_await Wait(Seconds(0.5));
    gori.Hide();
    Swap(trap1, trap2);
    Sound(Se::Smack);
    co_await Wait(Seconds(1));
    Out(2, 2, true);
  }

  Sequence Kou() {
    Block();
    buka0.Hide();
    Vec2 p = kouhair.Pos();
    kouhair.MoveTo({p.x, p.y - 200}, Seconds(1));
    Swap(kou1, kou3);
    co_await Wait(Seconds(1));
    Swap(buka1, buka2);
    Sound(Se::Caught);
    co_await Wait(Seconds(2));
    Out(40, 2, true);
  }

  Object buka1 = Find("buka1"), buka2 = Find("buka2");                   // reaching for the wig, caught at it
  Object buka3 = Find("buka3");                                          // using an item
  Object buka4 = Find("buka4");                                          // watching the trap
  Object buka5 = Find("buka5");                                          // startled by the gorilla
  Object kou1 = Find("kou1"), kou2 = Find("kou2"), kou3 = Find("kou3");  // wigged, bald, furious
  Object kouhair = Find("kouhair");
  Object boss3 = Find("boss3"), gori = Find("gori");
  Object trap1 = Find("trap1"), trap2 = Find("trap2");  // open, shut
  Object book = Find("book"), hair = Find("hair");      // the bait lying in the trap
};

SLIP_STAGE(Stage79Manager)

}  // namespace slip
