// The summer festival. Ota hogs the shooting gallery until the player looks away; found by the
// stalls and given the hero's coin, he goes back, and at the player's next look left he shoots
// the prize bear off its shelf onto the boss's head. The hero shooting it himself is caught;
// the pancakes bring the boss, the tobacco the gym teacher. The coin buys one thing only.
#include <string>

#include "stages/skeleton.h"

namespace slip {

class Stage23Manager final : public FormAStage {
 public:
  Stage23Manager(Scene& scene, GameContext& ctx) : FormAStage(scene, ctx, 23) {
    // The stalls take whatever is held out to them; only the target decides.
    SeeDropAs([](const std::string&) { return std::string("100yen"); });
    OnDrop("100yen", "drop1", &Stage23Manager::CoinToStore1, [this] { return otaLost && !spent; });
    OnDrop("100yen", "drop2", &Stage23Manager::CoinToStore2, [this] { return !spent; });
    OnDrop("100yen", "drop3", &Stage23Manager::CoinToStore3, [this] { return !spent; });
    OnDrop("100yen", "drop4", &Stage23Manager::CoinToOta, [this] { return !spent; });
  }

 private:
  // The hero walks to where he spends the coin, facing the way he went.
  void WalkTo(Vec2 at, bool facingLeft) {
    spent = true;
    buka6.SetPos(at).SetScale({facingLeft ? -1.0f : 1.0f, 1});
    Swap(buka0, buka6);
    Sound(Se::Coin);
  }

  void CoinToStore1() {
    Block();
    WalkTo({-345, 118}, true);
    After(Seconds(1), [this] { BukaShot(); });
  }

  void CoinToStore2() {
    Block();
    WalkTo({163, 110}, false);
    Play(Okonomi());
  }

  void CoinToStore3() {
    Block();
    WalkTo({539, -40}, false);
    After(Seconds(1), [this] { GetTabaco(); });
  }

  // The arrows stay: the player must look left for Ota's shot.
  void CoinToOta() {
    blockPanel.Show();
    WalkTo({309, -154}, false);
    Play(OtaMove());
  }

  void BukaShot() {
    Swap(buka6, buka39);
    bukaShot = true;
    blockPanel.Hide();
    Play(BearGet());
  }

  void GetTabaco() {
    blockPanel.Hide();
    Give("tabaco");
    getTabaco = true;
  }

  void FixedUpdate() override {
    if (getTabaco && !DialogShown()) {
      Swap(buka6, buka7);
      gori1.Show().MoveTo({230, 78}, Seconds(0.8));
      Sound(Se::Shock);
      After(Seconds(1.3), [this] { Out(8); });
      getTabaco = false;
    }
    if (checkMoveBack && uiManager->MoveBackCount_23() == 1) {
      checkMoveBack = false;
      OtaSetting();
    }
    if (otaRetry && uiManager->ViewChangeToLeft()) {
      Play(BearGet());
      otaRetry = false;
    }
  }

  // Ota wanders off to the stalls while the player is looking the other way.
  void OtaSetting() {
    Swap(ota17, ota15);
    otaLost = true;
  }

  Sequence OtaMove() {
    co_await Wait(Seconds(1.5));
    Swap(ota15, ota16);
    Sound(Jingle::ClearA);
    co_await Wait(Seconds(0.5));
    ota16.MoveTo({-140, -51}, Seconds(1.5));
    co_await Wait(Seconds(2));
    Swap(ota16, ota17);
    Swap(buka6, buka0);
    blockPanel.Hide();
    otaRetry = true;
  }

  Sequence BearGet() {
    co_await Wait(Seconds(0.3));
    blockPanel.Show();
    co_await Wait(Seconds(0.7));
    uiManager->BtnsFalse();
    bullet.Show();
    Sound(Se::Pistol);
    co_await Wait(Seconds(0.5));
    bullet.Hide();
    bear.SetRotation(80).SetPos({-521, 89});
    Sound(Se::Place);
    co_await Wait(Seconds(1.5));
    Swap(boss23, boss27);
    Sound(Se::Yelp);
    co_await Wait(Seconds(1));
    if (bukaShot) {
      Out(11);
      co_return;
    }
    bear.Hide();
    Swap(boss27, boss28);
    Swap(ota17, ota18);
    Swap(buka0, buka2);
    Sound(Se::Hop);
    co_await Wait(Seconds(0.3));
    ota18.MoveTo({-80, -25}, Seconds(1.5));
    co_await Wait(Seconds(1.2));
    Sound(Se::Dash);
    buka2.MoveTo({-1150, -142}, Seconds(1));
    co_await Wait(Seconds(1.2));
    Clear(1);
  }

  Sequence Okonomi() {
    co_await Wait(Seconds(1));
    Swap(buka6, buka3);
    Swap(man4, man5);
    okonomi.Show();
    boss25.Show().MoveTo({100, 79}, Seconds(1.5));
    co_await Wait(Seconds(2));
    Swap(boss25, boss26);
    Sound(Se::Shock);
    co_await Wait(Seconds(0.5));
    Out(1);
  }

  Object buka2 = Find("buka2");                             // running off
  Object buka3 = Find("buka3");                             // at the pancake stall
  Object buka6 = Find("buka6");                             // walking to where the coin goes
  Object buka7 = Find("buka7");                             // caught buying tobacco
  Object buka39 = Find("buka39");                           // shooting
  Object boss23 = Find("boss23");                           // by the gallery
  Object boss25 = Find("boss25"), boss26 = Find("boss26");  // walking to the pancakes; catching
  Object boss27 = Find("boss27");                           // the bear on his head
  Object boss28 = Find("boss28");                           // knocked flat, seeing stars
  Object man4 = Find("man4"), man5 = Find("man5");          // the cook; serving
  Object ota15 = Find("ota15");                             // by the stalls
  Object ota16 = Find("ota16");                             // walking back
  Object ota17 = Find("ota17");                             // at the gallery
  Object ota18 = Find("ota18");                             // off with his prize
  Object gori1 = Find("gori1");
  Object bullet = Find("bullet"), okonomi = Find("okonomi"), bear = Find("bear");
  bool otaLost = false;
  bool getTabaco = false;  // the tobacco bought, its dialog still to close
  bool bukaShot = false;
  bool checkMoveBack = true;  // Ota's wandering off still to come
  bool otaRetry = false;      // back at the gallery, the player's look left awaited
  bool spent = false;         // the coin is gone: nothing else is bought with what the bar holds
};

SLIP_STAGE(Stage23Manager)

}  // namespace slip
