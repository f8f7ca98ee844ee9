// A stage that keeps its own clock counts the frames' real durations, however long they are.
#include <gtest/gtest.h>

#include "engine/host_defaults.h"
#include "game/game.h"
#include "test_device.h"

namespace slip {
namespace {

struct Playground {
  OverlayDevice device;
  MemorySettingsStore settings;
  std::unique_ptr<Game> game;
  Playground() {
    HostServices hs;
    hs.device = &device;
    hs.settings = &settings;
    GameOptions o;
    o.firstScene = "Stage9";
    game = std::make_unique<Game>(std::move(hs), std::move(o));
    game->Resize({720, 1280, {}});
  }
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) game->Step(1.0 / 60);
  }
  bool Shown(const char* name) { return ActiveScene(*game)->Find(name).Shown(); }
};

// The delinquent by the bar holds each pose for three seconds.
TEST(StageClock, TheDelinquentSwitchesPoseEveryThreeSeconds) {
  Playground p;
  p.Run(1);
  EXPECT_TRUE(p.Shown("yanA5"));
  EXPECT_FALSE(p.Shown("yanA6"));
  p.Run(3);
  EXPECT_FALSE(p.Shown("yanA5"));
  EXPECT_TRUE(p.Shown("yanA6"));
  p.Run(2.5);
  EXPECT_TRUE(p.Shown("yanA5"));
  EXPECT_FALSE(p.Shown("yanA6"));
}

// One frame that carries the clock past six seconds skips the second pose of that cycle; the
// next cycle starts afresh with three seconds of the first.
TEST(StageClock, ALongFrameSkipsTheSecondPose) {
  Playground p;
  p.Run(1);
  p.game->Step(5.5);
  for (int frame = 0; frame < 174; ++frame) {
    p.game->Step(1.0 / 60);
    ASSERT_FALSE(p.Shown("yanA6")) << "frame " << frame;
    ASSERT_TRUE(p.Shown("yanA5") || frame == 0) << "frame " << frame;
  }
  p.Run(0.3);
  EXPECT_TRUE(p.Shown("yanA6"));
}

}  // namespace
}  // namespace slip
