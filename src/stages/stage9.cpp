// A delinquent loafs by the horizontal bar. In a neat uniform he is a model pupil and the hero at
// his side just his classmate; in his own clothes, or alone at the bar, the hero is caught. The
// book on the bench belongs to the gorilla.
#include "stages/skeleton.h"

namespace slip {

class Stage9Manager final : public FormAStage {
 public:
  Stage9Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 9) {
    OnTap("TapYan", &Stage9Manager::TapYan);
    OnTap("TapBar", &Stage9Manager::TapBar);
    // The gorilla waits until the player has read the book's dialog.
    OnTap("TapBook", [this] {
      PickUp(book, "book1");
      AfterDialog([this] {
        Swap(buka0, buka7);
        gori1.Show();
        Play(GoriStop());
      });
    });
    OnTap("TapUniform", [this] { PickUp(uniform, "uniform"); });
    OnDrop("uniform", "drop1", &Stage9Manager::UniformToYan);
  }

 private:
  void Update() override {
    // Three seconds of each pose; a frame long enough to skip the second pose skips it.
    if (!usedUniform) {
      if (changeTimer < 3) {
        yanA5.Show();
        yanA6.Hide();
        changeTimer += scene.FrameDuration();
      } else if (changeTimer < 6) {
        yanA5.Hide();
        yanA6.Show();
        changeTimer += scene.FrameDuration();
      } else {
        changeTimer = 0;
      }
    }
    StageScript::Update();
  }

  void UniformToYan() {
    yanA5.Hide();
    yanA6.Hide();
    yanA8.Show();
    usedUniform = true;
    Sound(Se::Swish);
  }

  void TapYan() {
    Block(buka10);
    Sound(Se::Place);
    if (usedUniform) {
      Passing walk{.to = {830, -89}, .pose = buka10, .runTo = Vec2{-492, 27}};
      Play(BossAway(walk, [this] { Clear(1); }));
    } else {
      Play(BossStop());
    }
  }

  // The arrows stay: only the block panel rises.
  void TapBar() {
    blockPanel.Show();
    Swap(buka0, buka12);
    Play(BossStop());
    Sound(Se::Place);
  }

  Sequence BossStop() {
    boss1.Show();
    return FormAStage::BossStop(Catch{.to = {330, -89}, .catcher = boss2}, [this] { Out(1); });
  }

  Sequence GoriStop() {
    blockPanel.Show();
    Sound(Se::Shock);
    gori1.MoveTo({-450, 61}, Seconds(0.8));
    co_await Wait(Seconds(1.3));
    Out(5);
  }

  Object boss2 = Find("boss2");
  Object buka2 = Find("buka2");
  Object buka7 = Find("buka7");                         // frozen by the gorilla
  Object buka10 = Find("buka10");                       // beside the delinquent
  Object buka12 = Find("buka12");                       // hanging from the bar
  Object yanA5 = Find("yanA5"), yanA6 = Find("yanA6");  // the two poses he switches between
  Object yanA8 = Find("yanA8");                         // in the uniform
  Object gori1 = Find("gori1");
  Object book = Find("book");
  Object uniform = Find("uniform");
  bool usedUniform = false;
  double changeTimer = 0;
};

SLIP_STAGE(Stage9Manager)

}  // namespace slip
