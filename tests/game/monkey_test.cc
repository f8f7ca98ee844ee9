// An impatient player on every stage: taps while sequences run, double taps, drags let go
// anywhere, pauses, the network coming and going. Whatever he does, a stage ends at most once,
// and it never leaves him where neither an outcome nor the menu leads out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>

#include "engine/scene.h"
#include "hosts/headless/replayer.h"

namespace slip {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> StageScenes() {
  std::vector<std::string> out;
  for (auto& e : fs::directory_iterator(fs::path(SLIP_ASSETS) / "scenes")) {
    std::string name = e.path().stem().string();
    if (name.rfind("Stage", 0) == 0 && name != "StageSelect") out.push_back(name);
  }
  std::sort(out.begin(), out.end());
  return out;
}

class Monkey {
 public:
  Monkey(const std::string& scene, unsigned seed)
      : device_(SLIP_ASSETS, "en", "other", seed),
        replay_(device_, settings_, nullptr, pictures_, {720, 1280, {}}, "en", out_),
        rng_(seed),
        scene_(scene) {
    replay_.onTrace = [this](const std::string& line) {
      if (line.rfind("clear ", 0) == 0 || line.rfind("out ", 0) == 0) ++outcomes_;
      if (line.rfind("scene ", 0) == 0) ++loads_;
      if (line.rfind("error ", 0) == 0) errors_.push_back(line);
    };
  }

  // A burst of impatient input, then hands off: what is left must lead somewhere.
  void Play(int actions) {
    Must("scene " + scene_);
    for (int i = 0; i < actions && loads_ == 1; ++i) Act();
    Run("resume");
    Run("network on");
  }

  // After the burst: an outcome, the menu, or a scene that moves on by itself.
  bool LeadsOut() {
    for (int i = 0; i < 60 * 10 && loads_ == 1; ++i) {
      if (replay_.CanTap("TapRetryBtn") || replay_.CanTap("TapMenuBtn")) return true;
      // The item dialog waits for its OK, an ad for its close, the notice of a failed ad for its OK,
      // the review requests (the game's and the store's) for their close, the offer to skip the
      // stage for its no.
      for (const char* answer : {"TapOKbtn", "CloseAd", "TapNavi_OkBtn", "TapCancelBtn", "TapHintCanselBtn",
                                 "TapErrorOKBtn", "TapOneCloseReview", "TapSkipNo", "CloseReview"})
        if (replay_.CanTap(answer)) Run(std::string("tap ") + answer);
      Run("wait 0.1");
    }
    return loads_ > 1;
  }

  int outcomes_ = 0;
  int loads_ = 0;
  std::vector<std::string> errors_;
  std::string Trace() const { return out_.str().substr(out_.str().size() > 4000 ? out_.str().size() - 4000 : 0); }
  // Where he is left: the scene and what he could still tap there.
  std::string Where() {
    Scene* s = replay_.Active();
    std::string out = s ? s->Name() + ", tap spots:" : "no scene";
    if (s)
      for (const auto& spot : s->TapSpots()) out += " " + spot.handler;
    return out;
  }

 private:
  void Must(const std::string& line) { ASSERT_TRUE(replay_.Run(line)) << line << "\n" << Trace(); }
  void Run(const std::string& line) { replay_.Run(line); }  // a finger may miss: that is fine

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  // A point a finger might go for: mostly something that takes taps, sometimes anywhere.
  Vec2 Target() {
    Scene* s = replay_.Active();
    if (s && Pick(4) != 0) {
      auto spots = s->TapSpots();
      if (!spots.empty()) return s->ToPixels(spots[Pick(static_cast<int>(spots.size()))].screen);
    }
    return {static_cast<float>(Pick(720)), static_cast<float>(Pick(1280))};
  }

  // Where the item bar's slots lie on screen.
  Vec2 Slot() {
    Scene* s = replay_.Active();
    if (s)
      if (auto box = s->ScreenBoxOf(s->Find("Item" + std::to_string(1 + Pick(5))))) return s->ToPixels(box->centre);
    return Target();
  }

  void Press(const char* kind, Vec2 p) {
    Run(std::string(kind) + " " + std::to_string(p.x) + " " + std::to_string(p.y));
  }

  void Act() {
    switch (Pick(10)) {
      case 0:
      case 1:
      case 2: {  // a tap
        Vec2 p = Target();
        Press("press", p);
        Press("release", p);
        break;
      }
      case 3: {  // a double tap
        Vec2 p = Target();
        for (int k = 0; k < 2; ++k) {
          Press("press", p);
          Press("release", p);
        }
        break;
      }
      case 4:
      case 5: {  // a drag from the bar, let go wherever the finger ends
        Vec2 from = Slot(), to = Target();
        Press("press", from);
        for (int k = 1; k <= 6; ++k)
          Press("move", {from.x + (to.x - from.x) * k / 6, from.y + (to.y - from.y) * k / 6});
        Press("release", to);
        break;
      }
      case 6:
        Run("wait " + std::to_string(0.05 * (1 + Pick(40))));
        break;
      case 7:
        Run(Pick(2) ? "pause" : "resume");
        break;
      case 8:
        Run(Pick(2) ? "network off" : "network on");
        break;
      default:
        Run("wait 0.5");
    }
  }

  ReplayDevice device_;
  MemorySettingsStore settings_;
  PictureRelay pictures_;
  std::ostringstream out_;
  Replayer replay_;
  std::mt19937 rng_;
  std::string scene_;
};

class MonkeyOnStage : public testing::TestWithParam<std::string> {};

TEST_P(MonkeyOnStage, EndsOnceAndNeverStrands) {
  // SLIP_MONKEY_SEEDS=N plays seeds 1 to N instead of the first three, for a longer hunt.
  const char* seeds = std::getenv("SLIP_MONKEY_SEEDS");
  const unsigned last = seeds ? static_cast<unsigned>(std::strtoul(seeds, nullptr, 10)) : 3;
  for (unsigned seed = 1; seed <= last; ++seed) {
    Monkey m(GetParam(), seed);
    m.Play(120);
    EXPECT_LE(m.outcomes_, 1) << "seed " << seed << "\n" << m.Trace();
    EXPECT_TRUE(m.LeadsOut()) << "seed " << seed << ": stranded in " << m.Where() << "\n" << m.Trace();
    EXPECT_TRUE(m.errors_.empty()) << "seed " << seed << ": " << m.errors_.front();
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, MonkeyOnStage, testing::ValuesIn(StageScenes()),
                         [](const testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
}  // namespace slip
