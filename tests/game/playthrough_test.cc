// One player, one process: a fresh install through the opening, all the stages, both chains and
// their endings, to the stage select, with every complete event sent once and no error logged.
#include <gtest/gtest.h>

#include <sstream>

#include "hosts/headless/playthrough.h"

namespace slip {
namespace {

TEST(Playthrough, FromAFreshInstallToTheStageSelect) {
  ReplayDevice device(SLIP_ASSETS, "en", "other", 7);
  MemorySettingsStore settings;
  PictureRelay pictures;
  std::ostringstream out;
  // Nothing is drawn: the game is the same without a renderer.
  Replayer replay(device, settings, nullptr, pictures, {720, 1280, {}}, "en", out);
  PlaythroughResult r = PlayThrough(replay, SLIP_WALKTHROUGHS);
  ASSERT_FALSE(r.failure) << *r.failure << "\n"
                          << out.str().substr(out.str().size() > 6000 ? out.str().size() - 6000 : 0);
  EXPECT_TRUE(r.errors.empty()) << r.errors.front();
  for (int n = 1; n <= 100; ++n) {
    std::string name = "Stage" + std::to_string(n);
    EXPECT_EQ(r.completes[name], 1) << name;
  }
  EXPECT_EQ(r.completes.size(), 100u);
  EXPECT_EQ(r.scenes.back(), "StageSelect");
}

}  // namespace
}  // namespace slip
