// A dummy's leg at the vaulting box says someone is hiding in it; with Ota inside, the boss
// hauls out the wrong boy while the hero slips off. The hero in the box himself, or under the
// mat, is found.
#include "stages/skeleton.h"

namespace slip {

class Stage19Manager final : public FormAStage {
 public:
  Stage19Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 19) {
    OnTap("TapTools", &Stage19Manager::TapTools);
    OnTap("TapHead", [this] {
      PickUp(head, "head");
      setHead = false;
    });
    OnTap("TapFoot", &Stage19Manager::TapFoot);
    OnTap("TapOta", [this] { PickUp(ota7, "ota"); });
    OnTap("TapMat", &Stage19Manager::TapMat);
    OnDrop("ota", "drop1", &Stage19Manager::OtaToPoint, [this] { return setFoot; });
    OnDrop("head", "drop1", &Stage19Manager::HeadToPoint, [this] { return setFoot; });
    OnDrop("foot", "drop1", &Stage19Manager::FootToPoint, [this] { return !setHead; });
  }

 private:
  void TapTools() {
    if (toolsOpen) return;
    tools3.SetPicture(tools4);
    ota7.Show();
    toolsOpen = true;
    Sound(Se::Clack);
  }

  // The leg stays in the scene: it is shown again at the box.
  void TapFoot() {
    if (setFoot) return;
    foot.Hide();
    Give("foot");
  }

  // The head lay on the spot where the leg goes.
  void FootToPoint() {
    foot.Show().SetPos({450, -100});
    setFoot = true;
    Sound(Se::Place);
  }

  void OtaToPoint() {
    Block();
    Sound(Se::Place);
    foot.Hide();
    box.Show();
    Swap(buka0, buka31);
    boss1.Show();
    // Ota takes his things in with him.
    for (std::size_t i = 0; i < 3; ++i) items[i].Remove();
    openHead = true;
    outMan = "ota";
    Play(BossStop());
  }

  void HeadToPoint() {
    Block();
    Sound(Se::Place);
    buka0.Hide();
    foot.Hide();
    buka29.Show();
    setHead = true;
    After(Seconds(1), [this] { BukaInBox(); });
  }

  void BukaInBox() {
    Sound(Se::Place);
    buka29.Hide();
    box.Show();
    boss1.Show();
    openHead = true;
    outMan = "buka";
    Play(BossStop());
  }

  void TapMat() {
    Block();
    Sound(Se::Swish);
    buka0.Hide();
    mat1.Hide();
    buka27.Show();
    mat2.Show();
    boss1.Show();
    Play(BossStop());
  }

  // The boss stops, then looks where someone is hiding: in the box, or under the mat.
  Sequence BossStop() {
    boss1.MoveTo({295, -208}, Seconds(1.4));
    co_await Wait(Seconds(1.9));
    Swap(boss1, boss2);
    Sound(Se::Caught);
    co_await Wait(Seconds(1));
    boss2.Hide();
    if (openHead) {
      Swap(box, boss19);
      foot.Show().SetPicture(outMan == "buka" ? buka30 : ota8);
      Sound(Se::Thud);
    } else {
      Swap(mat2, boss18);
      Sound(Se::Swish);
    }
    co_await Wait(Seconds(1));
    if (outMan == "ota") {
      Play(BukaAway());
      co_return;
    }
    Out(1);
  }

  Sequence BukaAway() {
    foot.SetPicture(footSprite);
    boss19.Hide();
    buka31.Hide();
    ota9.Show();
    buka2.Show();
    Sound(Se::Hop);
    co_await Wait(Seconds(1.5));
    Sound(Se::Dash);
    buka2.MoveTo({-562, 94}, Seconds(1));
    co_await Wait(Seconds(1));
    Clear(1);
  }

  Object buka2 = Find("buka2");
  Object buka27 = Find("buka27");  // lying under the mat
  Object buka29 = Find("buka29");  // climbing into the box
  Object buka31 = Find("buka31");  // behind the ball cage while Ota is in the box
  Object boss2 = Find("boss2");
  Object boss18 = Find("boss18");  // lifting the mat
  Object boss19 = Find("boss19");  // lifting the top off the box
  Object ota7 = Find("ota7");      // reading behind the heap
  Object ota9 = Find("ota9");      // hauled out by the boss
  Object head = Find("head");
  Object foot = Find("foot");
  const std::string footSprite = "items/foot";
  const std::string buka30 = "props/foot-hero";
  const std::string ota8 = "props/foot-ota";
  Object box = Find("box");  // shut, with someone in it
  Object mat1 = Find("mat1");
  Object mat2 = Find("mat2");  // over the hero
  Object tools3 = Find("tools3");
  const std::string tools4 = "props/gym-heap-aside";
  std::vector<Object> items = FindAll({"ota_bag", "ota_manga", "ota_drink"});
  bool toolsOpen = false;
  bool setHead = true;
  bool setFoot = false;
  bool openHead = false;
  std::string outMan;
};

SLIP_STAGE(Stage19Manager)

}  // namespace slip
