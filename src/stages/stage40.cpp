// The anatomy model tucked into the left bed and the hero crouched between the beds: the boss
// draws back the curtain on a half-flayed face and flees. Whoever is in the right bed does not
// want visitors, the scale tells the hero something he did not want to know, and in the empty
// bed or at the gauge he is simply found.
#include "stages/skeleton.h"

namespace slip {

class Stage40Manager final : public FormAStage {
 public:
  Stage40Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 40) {
    OnTap("Tap_Model1", [this] { PickUp(model1, "model1"); });
    OnTap("Tap_Bed1_L", [this] {
      bed2.Show();
      Sound(Se::Swish);
    });
    OnTap("Tap_Bed2", [this] { ToTheBed(false); });
    OnTap("Tap_Bed5", [this] { ToTheBed(true); });
    OnTap("Tap_Bed1_R", [this] {
      Block(buka6);
      Play(OutFlow());
    });
    OnTap("Tap_Weightscale", [this] {
      Block();
      buka0.Hide();
      buka78.Show().SetPos({-555, 178});
      Sound(Se::Place);
      After(Seconds(1), [this] { Tap_Weightscal_2(); });
    });
    OnTap("Tap_Heightgauge", [this] {
      Block(buka78);
      Sound(Se::Place);
      boss1.Show();
      Play(BossStop(Catch{.to = {-420, boss1.Pos().y}, .catcher = boss2}, [this] { Out(1); }));
    });
    OnDrop("model1", "drop1", [this] {
      bed5.Show();
      Sound(Se::Place);
    });
  }

 private:
  // The curtain is drawn on the hero in the bed, or on the model while he crouches between the
  // beds; the boss comes straight over and pulls it back.
  void ToTheBed(bool decoy) {
    buka0.Hide();
    bed2.Hide();
    bed5.Hide();
    buka82.SetShown(decoy);
    Sound(Se::Swish);
    boss1.Show().SetPos({-307, -198});
    boss2.SetPos({193, -210});
    Play(BedFlow(decoy));
  }

  Sequence BedFlow(bool decoy) {
    Block();
    boss1.MoveXTo(193, Seconds(1));
    co_await Wait(Seconds(1.5));
    Swap(boss1, boss2);
    Sound(Se::Caught);
    co_await Wait(Seconds(1));
    Swap(boss2, boss38);
    co_await Wait(Seconds(1));
    if (decoy)
      bed5.Show();
    else
      bed6.Show();
    Sound(Se::Swish);
    // Found in the bed: 1.5 s and the out; the model instead: the boss recoils and flees.
    co_await Wait(Seconds(decoy ? 1 : 1.5));
    if (!decoy) {
      Out(1);
      co_return;
    }
    Swap(boss38, boss41);
    Sound(Se::Yelp);
    co_await Wait(Seconds(1.5));
    Swap(boss41, boss44);
    boss44.MoveXTo(-525, Seconds(1));
    Sound(Se::Gust);
    co_await Wait(Seconds(1));
    Clear(1);
  }

  Sequence OutFlow() {
    co_await Wait(Seconds(0.5));
    bed3.Show();
    Sound(Se::Swish);
    co_await Wait(Seconds(1));
    Swap(bed3, bed4);
    Swap(buka6, buka7);
    Sound(Se::Shock);
    co_await Wait(Seconds(1));
    Out(25);
  }

  void Tap_Weightscal_2() { Out(26, Jingle::PunchLine); }

  Object buka6 = Find("buka6");    // at the right bed's curtain
  Object buka7 = Find("buka7");    // face to face with its occupant
  Object buka78 = Find("buka78");  // standing up straight: on the scale, or at the gauge
  Object buka82 = Find("buka82");  // crouched between the beds
  Object boss2 = Find("boss2");
  Object boss38 = Find("boss38");  // pulling back the curtain
  Object boss41 = Find("boss41");  // face to face with the model
  Object boss44 = Find("boss44");  // fleeing
  Object model1 = Find("model1");
  Object bed2 = Find("bed2");  // the left bed, curtain open
  Object bed3 = Find("bed3");  // the right bed, curtain parting
  Object bed4 = Find("bed4");  // the right bed, open: occupied
  Object bed5 = Find("bed5");  // the left bed open, the model in it
  Object bed6 = Find("bed6");  // the left bed open, the hero in it
};

SLIP_STAGE(Stage40Manager)

}  // namespace slip
