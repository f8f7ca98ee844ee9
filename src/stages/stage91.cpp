// A cable and a generator make the bucket by the bench live. The hero sits on the dry bench and
// the boss, reaching for him from the puddle, takes the current; the water itself shocks the hero.
#include "stages/skeleton.h"

namespace slip {

class Stage91Manager final : public FormBStage {
 public:
  Stage91Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 91) {
    OnTap("TapWire", [this] { Give("wire"); });
    OnTap("TapGene", [this] { Give("gene"); });
    // The tool box and the tap only sound: whatever the player tries there, nothing changes.
    OnTap("Tap", [this] { Sound(Se::Clack); });
    OnTap("Tapwater", [this] { Sound(Se::Splash); });
    OnTap("TapWater", [this] {
      if (!Live()) return;
      buka0.Hide();
      Play(BukaDie());
    });
    OnTap("TapBench", [this] {
      Sound(Se::Hop);
      Swap(buka0, buka1);
      Play(Live() ? BossStopCL() : CaughtOnBench());
    });
    OnDrop("wire", "drop1", [this] {
      Sound(Se::Place);
      use1 = true;
      wire.Show();
    });
    OnDrop("gene", "drop1", [this] {
      Sound(Se::Place);
      use2 = true;
      gene.Show();
    });
  }

  void Update() override {
    StageScript::Update();
    if (ischange && Live()) {
      Swap(bucket2, bucket3);
      ischange = false;
    }
  }

 private:
  bool Live() const { return use1 && use2; }

  // The boss grabs for the hero on the bench while standing in the live puddle.
  Sequence BossStopCL() {
    co_await Wait(WalkUp(2, -200));
    Swap(boss1, boss2go);
    Sound(Se::Caught);
    co_await Wait(Seconds(1));
    Swap(boss2go, boss3);
    Sound(Se::Shock);
    ShowAndMoveBy(boss3, {0, 150}, Seconds(1));
    co_await Wait(Seconds(1));
    Swap(boss3, boss4);
    Sound(Se::Zap);
    co_await Wait(Seconds(3));
    Swap(boss4, boss5);
    Sound(Jingle::KnockedOut);
    co_await Wait(Seconds(2));
    Clear(50, Jingle::ClearA);
  }

  // Sitting before the water is live: the boss hoists the hero off the bench.
  Sequence CaughtOnBench() {
    co_await Wait(WalkUp(2, -200));
    Swap(boss1, boss2go);
    Sound(Se::Caught);
    co_await Wait(Seconds(1));
    Swap(boss2go, boss3);
    Sound(Se::Smack);
    ShowAndMoveBy(boss3, {0, 200}, Seconds(1.4));
    co_await Wait(Seconds(1.9));
    Out(1, 2, true);
  }

  Sequence BukaDie() {
    blockPanel.Show();
    Swap(buka0, buka2);
    Sound(Se::Zap);
    co_await Wait(Seconds(3));
    Sound(Jingle::KnockedOut);
    Swap(buka2, buka3);
    co_await Wait(Seconds(2));
    Out(55, 2, true);
  }

  Object boss3 = Find("boss3");                                 // lifted: by the current, or hoisting the hero
  Object boss4 = Find("boss4"), boss5 = Find("boss5");          // shocked, then out cold
  Object buka1 = Find("buka1");                                 // seated on the bench
  Object buka2 = Find("buka2"), buka3 = Find("buka3");          // the hero shocked, then out cold
  Object bucket2 = Find("bucket2"), bucket3 = Find("bucket3");  // plain water, then live
  Object gene = Find("gene"), wire = Find("wire");              // placed by the bucket
  bool use1 = false;                                            // the cable is in the water
  bool use2 = false;                                            // the generator stands by it
  bool ischange = true;                                         // the bucket has still to turn live
};

SLIP_STAGE(Stage91Manager)

}  // namespace slip
