// The chief's last stop, the street outside the gate, where Ota waits for a concert: give Ota
// a light stick and the chief dances beside him, one more idol fan, while the gorilla walks by.
// Then the chief runs for home and the music goes down with the lights. The bin only opens.
#include "stages/skeleton.h"

namespace slip {

class Stage24cManager final : public ChainStage {
 public:
  Stage24cManager(Scene& scene, GameContext& ctx) : ChainStage(scene, ctx) {
    OnTap("TapTrash", [this] {
      Swap(trash1, trash2);
      Sound(Se::Knocked);
    });
    OnTap("TapLight", [this] { PickUp(lights, "light"); });
    OnDrop("light", "drop1", &Stage24cManager::LightToOta);
  }

  // The fade lowered the one music source for every scene after this one: whichever way the
  // scene is left, the volume is whole again.
  ~Stage24cManager() override {
    if (fading_) ctx.audio().SetVolume(1);
  }

  void Update() override {
    ChainStage::Update();
    if (fading_) ctx.audio().SetVolume(ctx.audio().Volume() - static_cast<float>(scene.FrameDuration()) / 3);
  }

 private:
  void OnStart() override { OpenFromBlack(bossB2, bossB0); }

  void LightToOta() {
    Block();
    Swap(ota2, ota20);
    Swap(bossB0, bossB6);
    Play(GoriAway());
    Play(Otagei_Ota());
    Play(Otagei_Boss());
  }

  Sequence GoriAway() {
    gori1.Show();
    co_await Wait(Seconds(0.5));
    gori1.MoveTo({237, 28}, Seconds(3));
    co_await Wait(Seconds(3.5));
  }

  // Ota's dance: nine rounds, a hop at each turn.
  Sequence Otagei_Ota() { return Sway(ota20, {-151, 45}, {-283, 45}, 9, true, nullptr); }

  // The chief's: five rounds beside him, then he runs for home.
  Sequence Otagei_Boss() {
    return Sway(bossB6, {-438, 48}, {-570, 48}, 5, false, [this] { BossAway(); });
  }

  void BossAway() {
    Swap(bossB6, bossB2);
    bossB2.SetScale({1, 1});
    Play(Dash(bossB2, -1500, Seconds(2), Seconds(1.5),
              [this] { Play(FadeOut(Seconds(1), Seconds(2), "Ending", [this] { fading_ = !ctx.audio().pause; })); }));
  }

  Object bossB0 = Find("bossB0");  // beside Ota
  Object bossB2 = Find("bossB2");  // on the run; faces left unmirrored
  Object bossB6 = Find("bossB6");  // dancing with a light stick
  Object gori1 = Find("gori1");
  Object ota2 = Find("ota2"), ota20 = Find("ota20");        // waiting, dancing
  Object trash1 = Find("trash1"), trash2 = Find("trash2");  // shut, open
  Object lights = Find("lights");
  bool fading_ = false;  // the music is going down with the lights
};

SLIP_STAGE(Stage24cManager)

}  // namespace slip
