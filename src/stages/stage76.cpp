// The fan's remote blows Kou's hair off and sets the boss laughing; a tomato slipped to Ota
// first, then one thrown at the boss, makes Ota the culprit, and the boss chases him away.
#include "stages/skeleton.h"

namespace slip {

class Stage76Manager final : public FormBStage {
 public:
  Stage76Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 76) {
    // A crate and a game pad: both stay, for another go.
    OnTap("TapTomato", [this] { Give("tomato"); });
    OnTap("TapCon", [this] { Give("controller"); });
    OnTap("TapBoss", &Stage76Manager::TapBoss);
    OnDrop("controller", "drop1", [this] {
      Sound(Se::Gust);
      Play(Move());
    });
    OnDrop("tomato", "drop2", [this] {
      Swap(ota1, ota2);
      isota = true;
      Sound(Se::Hop);
    });
    OnDrop("tomato", "drop3", [this] { Play(isota ? BossCL() : BossGo()); });
  }

 private:
  Sequence Move() {
    blockPanel.Show();
    // Heard twice at once, with the drop's own.
    Sound(Se::Gust);
    Vec2 p = hair1.Pos();
    hair1.MoveTo({p.x - 500, p.y + 20}, Seconds(1));
    co_await Wait(Seconds(2));
    Swap(hair1, hair2);
    Swap(kou1, kou2);
    Swap(boss1, boss3);
    blockPanel.Hide();
  }

  // The throw both endings open with.
  void Throw() {
    Block(buka2);
    Sound(Se::Gust);
    Vec2 p = tomato.Pos();
    tomato.Show().MoveTo({p.x, p.y + 250}, Seconds(1));
  }

  Sequence BossCL() {
    Throw();
    co_await Wait(Seconds(1));
    tomato.Hide();
    Sound(Se::Splat);
    Swap(boss3, boss4);
    co_await Wait(Seconds(0.5));
    Sound(Se::Shock);
    Swap(boss4, boss4to);
    co_await Wait(Seconds(1));
    Sound(Se::Caught);
    ota1.Hide();
    Swap(ota2, ota3);
    co_await Wait(Seconds(1.2));
    Sound(Se::Dash);
    Swap(boss4to, boss5);
    Swap(ota3, ota4);
    for (Object o : {boss5, ota4}) {
      Vec2 p = o.Pos();
      o.MoveTo({p.x - 1000, p.y}, Seconds(3));
    }
    co_await Wait(Seconds(3));
    Clear(42);
  }

  Sequence BossGo() {
    Throw();
    co_await Wait(Seconds(1));
    tomato.Hide();
    Swap(boss3, boss4);
    Sound(Se::Splat);
    co_await Wait(Seconds(1));
    Sound(Se::Shock);
    Swap(boss4, boss4to);
    co_await Wait(Seconds(1));
    Swap(buka2, buka3);
    Sound(Se::Caught);
    co_await Wait(Seconds(1));
    Out(48, 2, true);
  }

  void TapBoss() {
    Block();
    Sound(Se::Caught);
    buka0.Hide();
    Play(Caught());
  }

  Sequence Caught() {
    co_await Wait(Seconds(1.5));
    Out(1, 2, true);
  }

  Object hair1 = Find("hair1"), hair2 = Find("hair2");      // on Kou's head, caught in the tree
  Object tomato = Find("tomato");                           // in flight
  Object buka2 = Find("buka2");                             // throwing
  Object buka3 = Find("buka3");                             // caught red-handed
  Object boss3 = Find("boss3");                             // laughing at bald Kou
  Object boss4 = Find("boss4"), boss4to = Find("boss4to");  // splattered, turning round
  Object boss5 = Find("boss5");                             // chasing Ota
  Object kou1 = Find("kou1"), kou2 = Find("kou2");          // with and without his hair
  Object ota1 = Find("ota1"), ota2 = Find("ota2");          // empty-handed, holding a tomato
  Object ota3 = Find("ota3"), ota4 = Find("ota4");          // startled, running
  bool isota = false;                                       // a tomato reached Ota
};

SLIP_STAGE(Stage76Manager)

}  // namespace slip
