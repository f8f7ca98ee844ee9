// The striker kicks whatever he is given. The ball knocks the defender off the pitch, leaving
// his kit on the bench; the muscleman's dumbbell hurts the striker's foot and he limps off,
// leaving his kit and his marker. In the striker's kit on the striker's marker the hero is one
// of the team; in the defender's kit, or bothering the defender, he is caught.
#include "stages/skeleton.h"

namespace slip {

class Stage61Manager final : public FormBStage {
 public:
  Stage61Manager(Scene& scene, GameContext& ctx) : FormBStage(scene, ctx, 61) {
    OnTap("TapBall", [this] { PickUp(ball, "ball"); });
    // Bound to `buff1` alone, which leaves: one dumbbell.
    OnTap("TapBuff", [this] {
      Swap(buff1, buff2);
      Give("dumbbell");
    });
    OnTap("TapKickoutfit", [this] { PickUp(kickOutfit, "kickOutfit"); });
    OnTap("TapDefOutfit", [this] { PickUp(defOutfit, "defOutfit"); });
    OnTap("TapDef", [this] {
      Swap(buka0, buka1go);
      Play(BossStopGO(2, -200, 1));
    });
    // Every drop the stage takes starts with the thing put in place.
    auto placed = [this](std::function<void()> f) {
      return [this, f = std::move(f)] {
        Sound(Se::Place);
        f();
      };
    };
    OnDrop("ball", "drop2", placed([this] { Play(KillBall()); }));
    OnDrop("dumbbell", "drop2", placed([this] { Play(KillKick()); }));
    OnDrop("kickOutfit", "drop3", placed([this] {
             Swap(buka0, buka3cl);
             Play(BossAwayCL(2, -250, 2));
           }));
    OnDrop("defOutfit", "drop1", placed([this] {
             Swap(buka0, buka2go);
             Play(BossStopGO(2, -250, 42));
           }));
  }

 private:
  // The arrows stay: the defender's kit waits on the bench in the other view.
  Sequence KillBall() {
    blockPanel.Show();
    Swap(kick1, kick2);
    Sound(Se::Swing);
    ball2.Show();
    co_await Wait(Seconds(1));
    Swap(kick2, kick3);
    Sound(Se::Smack);
    ball2.Hide();
    co_await Wait(Seconds(0.5));
    Swap(def1, def2);
    Sound(Se::Place);
    co_await Wait(Seconds(1.5));
    Swap(def2, def3);
    def3.MoveTo({-300, def3.Pos().y}, Seconds(2));
    co_await Wait(Seconds(2));
    def3.Hide();
    defOutfit.Show();
    buka0.Show();
    Swap(kick3, kick1);
    blockPanel.Hide();
  }

  Sequence KillKick() {
    blockPanel.Show();
    Swap(kick1, kick2);
    dumbbell2.Show();
    Sound(Se::Swing);
    co_await Wait(Seconds(1));
    Sound(Se::Yelp);
    Swap(kick2, kick3B);
    co_await Wait(Seconds(1));
    dumbbell2.Hide();
    Swap(kick3B, kick4);
    kick4.MoveTo({-300, kick4.Pos().y}, Seconds(2));
    co_await Wait(Seconds(2));
    kick4.Hide();
    kickOutfit.Show();
    kickpoint.Show();
    buka0.Show();
    blockPanel.Hide();
  }

  Object ball = Find("ball"), ball2 = Find("ball2");                      // lying about, in flight
  Object dumbbell2 = Find("dumbbell2");                                   // at the striker's foot
  Object defOutfit = Find("defOutfit"), kickOutfit = Find("kickOutfit");  // left on the bench
  Object kickpoint = Find("kickpoint");                                   // the striker's empty marker
  Object buka1go = Find("buka1go");                                       // bothering the defender
  Object buka2go = Find("buka2go");                                       // in the defender's kit
  Object buka3cl = Find("buka3cl");                                       // in the striker's kit
  Object buff1 = Find("buff1"), buff2 = Find("buff2");                    // with and without his dumbbell
  // The striker: waiting, kicking, after the shot, hurt, limping off.
  Object kick1 = Find("kick1"), kick2 = Find("kick2"), kick3 = Find("kick3"), kick3B = Find("kick3B"),
         kick4 = Find("kick4");
  Object def1 = Find("def1"), def2 = Find("def2"), def3 = Find("def3");  // marking, hit, leaving
};

SLIP_STAGE(Stage61Manager)

}  // namespace slip
