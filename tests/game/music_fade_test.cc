// The last scene of the chain of stage 24 fades the one music source with the screen; the
// volume it lowers comes back whole however the scene is left, and a muted game is never touched.
#include <gtest/gtest.h>

#include "core/audio.h"
#include "core/runtime.h"
#include "engine/host_defaults.h"
#include "engine/scene.h"
#include "frame/ui_manager.h"
#include "game/game.h"
#include "test_device.h"

namespace slip {
namespace {

// What the game tells the speaker about the music's volume.
class VolumeLog final : public AudioOut {
 public:
  void PlayMusic(std::string_view) override {}
  void StopMusic() override {}
  void SetMusicVolume(float v) override { volumes.push_back(v); }
  void PlayEffect(std::string_view) override {}
  void SetPaused(bool) override {}
  std::vector<float> volumes;
};

struct Chase {
  OverlayDevice device;
  MemorySettingsStore settings;
  VolumeLog audio;
  std::unique_ptr<Game> game;

  explicit Chase(bool muted) {
    HostServices hs;
    hs.device = &device;
    hs.settings = &settings;
    hs.audio = &audio;
    GameOptions o;
    o.firstScene = "Stage24c";
    game = std::make_unique<Game>(std::move(hs), std::move(o));
    game->Resize({720, 1280, {}});
    RuntimeOf(*game).audio->pause = muted;
    Run(4.6);  // the fade-in and the chief's walk-in
    // The light stick dropped on Ota, as the item bar hands it over.
    auto* stage = ActiveScene(*game)->FindBehaviour<IStageManager>();
    EXPECT_TRUE(stage && stage->Swipe(std::string("light"), "drop1"));
  }
  void Run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) game->Step(1.0 / 60);
  }
  std::string Scene() { return ActiveScene(*game)->Name(); }
  float Volume() { return audio.volumes.empty() ? 1.0f : audio.volumes.back(); }
};

TEST(MusicFade, FallsAThirdASecondWithTheScreenAndIsWholeWhenTheEndingStarts) {
  Chase c(false);
  c.Run(7.4);  // the closing fade starts 7.5 s after the drop
  EXPECT_FLOAT_EQ(c.Volume(), 1);
  c.Run(1.1);
  EXPECT_NEAR(c.Volume(), 1 - 1.0f / 3, 0.02f);
  c.Run(0.9);
  EXPECT_NEAR(c.Volume(), 1 - 1.9f / 3, 0.02f);
  c.Run(0.2);
  ASSERT_EQ(c.Scene(), "Ending");
  EXPECT_FLOAT_EQ(c.Volume(), 1);
}

TEST(MusicFade, LeavingTheSceneMidFadeAnyOtherWayRestoresTheVolume) {
  Chase c(false);
  c.Run(8.5);
  ASSERT_LT(c.Volume(), 0.9f);
  RuntimeOf(*c.game).LoadScene("StageSelect");
  c.Run(1.0 / 60);
  ASSERT_EQ(c.Scene(), "StageSelect");
  EXPECT_FLOAT_EQ(c.Volume(), 1);
  c.Run(2);
  EXPECT_FLOAT_EQ(c.Volume(), 1);
}

TEST(MusicFade, AMutedGameIsNeverTouched) {
  Chase c(true);
  c.Run(10);
  ASSERT_EQ(c.Scene(), "Ending");
  EXPECT_TRUE(c.audio.volumes.empty());
}

}  // namespace
}  // namespace slip
