// The boss guards the staff-room door. Put the hairpiece on his bald head and look away: when
// the player looks back he is admiring himself in the mirror and the door is free. Tapping him
// gets the hero caught; knocking over the caretaker's bucket brings the caretaker.
#include "stages/skeleton.h"

namespace slip {

class Stage13Manager final : public FormAStage {
 public:
  Stage13Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 13) {
    OnTap("TapHair", &Stage13Manager::TapHair);
    OnTap("TapBoss", &Stage13Manager::TapBoss);
    OnTap("TapBucket1", &Stage13Manager::TapBucket1);
    OnTap("TapDoor", &Stage13Manager::TapDoor);
    OnDrop("hair", "drop1", &Stage13Manager::HairToPoint);
  }

 private:
  // Once on the boss the hairpiece is his: taking it back would leave him bald beside his own
  // admiring self, with the door opened by a hero who still holds it.
  void TapHair() {
    if (hairPlaced) return;
    hair.Hide();
    Give("hair");
  }

  void HairToPoint() {
    Swap(boss6, boss6x);
    hair.Show().SetPos({593, 172});
    hairPlaced = true;
    usedHair = true;
    Sound(Se::Place);
  }

  // Only a look to the right made after the hairpiece counts: the boss turns to the mirror
  // while the player is looking elsewhere.
  void Update() override {
    if (usedHair && uiManager->MoveBackground()) {
      BossSetting();
      usedHair = false;
    }
  }

  void BossSetting() {
    hair.Hide();
    boss6x.Hide();
    boss8.Show();
    doorTapOK = true;
  }

  void TapDoor() {
    if (!doorTapOK) return;
    Block(buka2);
    Sound(Se::Hop);
    door1.SetPicture("props/door-open");
    After(Seconds(1.5), [this] { Clear(5, Jingle::Sting); });
  }

  void TapBoss() {
    Block(buka7);
    Sound(Se::Shock);
    buka7.SetPos({246, 86}).SetScale({1, 1});  // faces the boss, to the right
    Swap(boss6, boss7);
    After(Seconds(1), [this] { Out(1); });
  }

  void TapBucket1() {
    Block(buka7);
    Sound(Se::Knocked);
    Swap(bucket1, bucket2);
    otsu1.Show();
    Play(OtsuStop());
  }

  Sequence OtsuStop() {
    otsu1.MoveTo({-630, 63}, Seconds(0.8));
    co_await Wait(Seconds(1.3));
    Out(6);
  }

  Object buka2 = Find("buka2");  // out through the door
  Object buka7 = Find("buka7");  // caught, by either
  Object boss6 = Find("boss6");  // on guard
  Object boss6x = Find("boss6x");
  Object boss7 = Find("boss7");  // turning on the hero
  Object boss8 = Find("boss8");  // at the mirror, the door forgotten
  Object otsu1 = Find("otsu1");
  Object hair = Find("hair");
  Object bucket1 = Find("bucket1"), bucket2 = Find("bucket2");  // standing; knocked over
  Object door1 = Find("door1");
  bool usedHair = false;  // on the boss, the next look to the right awaited
  bool hairPlaced = false;
  bool doorTapOK = false;
};

SLIP_STAGE(Stage13Manager)

}  // namespace slip
