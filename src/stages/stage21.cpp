// The allotment's giant turnip. Join the men's tug and it comes out on the fourth heave; drop
// it on the raised end of the seesaw while standing on the other and the hero is flung clean
// over the boss's head. On the seesaw without it, or down the turnip's hole, he is found.
#include "stages/skeleton.h"

namespace slip {

class Stage21Manager final : public FormAStage {
 public:
  Stage21Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 21) {
    OnTap("TapMans1", &Stage21Manager::TapMans1);
    OnTap("TapKabu", [this] {
      kabu2.Hide();  // it flies again at the seesaw
      Give("kabu1");
    });
    OnTap("TapSeeasaw", &Stage21Manager::TapSeeasaw);
    OnTap("TapHole", &Stage21Manager::TapHole);
    OnDrop("kabu1", "drop1", &Stage21Manager::KabuToSeeasaw);
  }

 private:
  // The arrows stay: the tug ends with play going on.
  void TapMans1() {
    blockPanel.Show();
    Swap(buka0, buka54);
    Play(KabuPull());
  }

  Sequence KabuPull() {
    for (int pulls = 0; pulls <= 2; ++pulls) {
      Swap(mans1, mans2);
      co_await Wait(Seconds(0.5));
      Swap(mans2, mans1);
      co_await Wait(Seconds(0.5));
    }
    Swap(mans1, mans2);
    Swap(kabu1, kabu2);
    hole3.Show();
    Sound(Se::Pop);
    kabu2.MoveTo({480, -20}, Seconds(0.5));
    mans2.MoveTo({250, 0}, Seconds(0.5));
    co_await Wait(Seconds(1.5));
    Swap(mans2, mans3);
    buka0.Show();
    blockPanel.Hide();
    Sound(Se::Cheers);
  }

  void TapSeeasaw() {
    Block(buka34);
    Sound(Se::Place);
    seesaw.SetPicture(see_low);
    boss1.Show().SetPos({-1100, -169});
    boss2.SetPos({-400, -180});
    Play(Found({-400, -169}));
  }

  void TapHole() {
    Block(hole4);
    Sound(Se::Place);
    boss1.Show();
    Play(Found({240, -198}));
  }

  Sequence Found(Vec2 at) {
    Catch c{.to = at, .walk = Seconds(1.4), .wait = Seconds(1.9), .catcher = boss2, .hold = Seconds(0.5)};
    return BossStop(c, [this] { Out(1); });
  }

  void KabuToSeeasaw() {
    Block(buka35);
    Sound(Se::Place);
    seesaw.SetPicture(see_low);
    Play(BukaJump());
  }

  // The turnip thrown onto the raised end sends the hero up and away as the boss walks under.
  Sequence BukaJump() {
    co_await Wait(Seconds(1));
    Swap(buka35, buka36);
    // Thrown hard: it has all but landed when the seesaw tips, half way through its tween.
    kabu2.SetPos({-249, 323}).Show().MoveTo({-534, 208}, Seconds(1), Ease::OutQuint);
    co_await Wait(Seconds(0.5));
    seesaw.SetPicture(see_high);
    Swap(buka36, buka37);
    Sound(Se::Whoosh);
    boss1.SetPos({-910, -198}).Show().MoveTo({590, -198}, Seconds(3));
    buka37.MoveTo({-312, 880}, Seconds(0.5));
    co_await Wait(Seconds(3));
    Clear(10, Jingle::Sting);
  }

  static constexpr const char* see_low = "props/seesaw-right-down";  // the hero's end down
  static constexpr const char* see_high = "props/seesaw-left-down";

  Object buka34 = Find("buka34");  // on the seesaw, nothing on the other end
  Object buka35 = Find("buka35");  // on the seesaw, the turnip in his arms
  Object buka36 = Find("buka36");  // the turnip thrown
  Object buka37 = Find("buka37");  // flung up
  Object buka54 = Find("buka54");  // heaving with the men; part of their picture
  Object boss2 = Find("boss2");
  Object mans1 = Find("mans1"), mans2 = Find("mans2"), mans3 = Find("mans3");  // holding, heaving, fallen
  Object kabu1 = Find("kabu1");                                                // in the ground
  Object kabu2 = Find("kabu2");                                                // out of it
  Object hole3 = Find("hole3");
  Object hole4 = Find("hole4");  // the hero down the hole
  Object seesaw = Find("seesaw");
};

SLIP_STAGE(Stage21Manager)

}  // namespace slip
