// Stage numbering, stored progress, languages, and the analytics façade's fan-out.
#include <gtest/gtest.h>

#include "core/progress.h"
#include "core/resources.h"
#include "core/runtime.h"
#include "engine/host_defaults.h"
#include "services/hub.h"

namespace slip {
namespace {

// A device without assets whose answers are all constant. The fixed seed gives every Runtime built
// on it the same starting point.
class NullDevice final : public Device {
 public:
  std::string Language() const override { return "en"; }
  std::string Region() const override { return "other"; }
  bool Online() const override { return true; }
  void OpenUrl(std::string_view) override {}
  std::uint64_t Seed() const override { return 7; }
  std::optional<std::string> ReadAsset(std::string_view) const override { return std::nullopt; }
  bool AssetExists(std::string_view) const override { return false; }
  std::vector<std::string> ListAssets(std::string_view) const override { return {}; }
};

// The runtime is built from the members above it, and its callback appends to trace. It must stay
// declared last, so that they exist before it and are destroyed after it.
struct World {
  MemorySettingsStore settings;
  SilentAudio audio;
  NullDevice device;
  std::vector<std::string> trace;
  Runtime rt{settings, audio, device, nullptr, [this](std::string_view k, std::string_view t) {
               trace.push_back(std::string(k) + " " + std::string(t));
             }};
};

// A letter after the digits is ignored, so Stage24b counts as 24. A name without digits gives 0,
// the same number as Stage0.
TEST(StageNumbers, ComeFromTheDigitsOfTheSceneName) {
  for (auto [name, n] : {std::pair{"Stage12", 12}, {"Stage24b", 24}, {"Stage54a", 54}, {"Stage0", 0}, {"Opening", 0}})
    EXPECT_EQ(StageNoFromScene(name), n) << name;
}

// Stage 24 is entered through Stage0 when play moves on, but through Stage24 from the stage
// select, while stage 54 starts at Stage54a both ways. A retry from a later part of a chain goes
// back to its part a, and an unchained stage retries itself.
TEST(StageNumbers, NextRetryAndSelectFollowTheChains) {
  EXPECT_EQ(SceneForStage(24), "Stage0");
  EXPECT_EQ(SceneForStage(54), "Stage54a");
  EXPECT_EQ(SceneForStage(100), "Stage100");
  EXPECT_EQ(SceneForSelect(24), "Stage24");
  EXPECT_EQ(SceneForSelect(54), "Stage54a");
  EXPECT_EQ(RetryScene("Stage24c"), "Stage24a");
  EXPECT_EQ(RetryScene("Stage54b"), "Stage54a");
  EXPECT_EQ(RetryScene("Stage7"), "Stage7");
}

// The permitted range 3 to 99 without 24 and 54 leaves 95 stages, so 2000 draws give each about 21
// chances on average. The test proves that no excluded stage turns up, not that every permitted
// one does.
TEST(StageNumbers, RandomPlayNeverYieldsTheFirstTwoTheChainsOrTheLast) {
  World w;
  for (int i = 0; i < 2000; ++i) {
    int n = RandomStage(w.rt);
    EXPECT_TRUE(n >= 3 && n <= 99 && n != 24 && n != 54) << n;
  }
}

// RaiseClear reports whether the stored value went up, so 3 after 5 returns false and leaves 5.
// The later values are written straight to the settings to get past that rule, and StoredClear
// limits them on reading: -4 becomes 0 and 400 becomes 100.
TEST(Progress, ClearOnlyRisesAndReadsWithinRange) {
  World w;
  EXPECT_TRUE(RaiseClear(w.rt, 5));
  EXPECT_FALSE(RaiseClear(w.rt, 3));
  EXPECT_EQ(w.settings.GetInt("CLEAR"), 5);
  w.settings.SetInt("CLEAR", -4);
  EXPECT_EQ(StoredClear(w.rt), 0);
  w.settings.SetInt("CLEAR", 400);
  EXPECT_EQ(StoredClear(w.rt), 100);
  w.settings.SetString("CLEAR", "lots");  // a value of the wrong type reads as the default
  EXPECT_EQ(StoredClear(w.rt), 0);
}

// Chinese needs a script or region to be decided: Hans or CN gives 2, Hant, TW or HK gives 3. A
// bare zh falls back to 1, as do German and an empty tag.
TEST(Languages, FollowTheDeviceAndFallBackToEnglish) {
  struct Case {
    const char* tag;
    int no;
  } cases[] = {{"ja-JP", 0}, {"en-GB", 1}, {"zh-Hans-CN", 2}, {"zh-CN", 2}, {"zh-Hant-TW", 3},
               {"zh-HK", 3}, {"ko-KR", 4}, {"de-DE", 1},      {"zh", 1},    {"", 1}};
  for (auto c : cases) EXPECT_EQ(ResourcesManager::LanguageNoOf(c.tag), c.no) << c.tag;
}

// Several recorders can write to one log, each line led by its owner's name, which makes the order
// between them visible. The log is held by reference and must outlive them. The overloads taking a
// number record nothing.
class Recorder final : public AnalyticsSDKAdapter {
 public:
  Recorder(std::vector<std::string>& log, std::string who) : log_(log), who_(std::move(who)) {}
  void StartEvent(int) override {}
  void FailedEvent(int) override {}
  void CompleteEvent(int) override {}
  void DesignEvent(const std::string& n) override { log_.push_back(who_ + " design " + n); }
  void StartEvent(const std::string& n) override { log_.push_back(who_ + " start " + n); }
  void FailedEvent(const std::string& n) override { log_.push_back(who_ + " fail " + n); }
  void CompleteEvent(const std::string& n) override { log_.push_back(who_ + " complete " + n); }
  std::optional<std::string> GetRemoteConfigsValueAsString(const std::string&,
                                                           const std::optional<std::string>&) override {
    // Answering with its own name, whatever the key, shows which adapter a remote config query
    // reached.
    return who_;
  }
  bool IsRemoteConfigsReady() override { return true; }
  std::optional<std::string> GetRemoteConfigsContentAsString() override { return who_; }

 private:
  std::vector<std::string>& log_;
  std::string who_;
};

class Tokens final : public AttributionSink {
 public:
  explicit Tokens(std::vector<std::string>& log) : log_(log) {}
  void TrackToken(std::string_view t) override { log_.push_back("token " + std::string(t)); }
  void TrackEvent(std::string_view n) override { log_.push_back("attribution " + std::string(n)); }

 private:
  std::vector<std::string>& log_;
};

TEST(Analytics, DropsEventsBeforeBindingAndFansOutInBindingOrder) {
  World w;
  ServiceHub hub(w.rt);
  // With no adapter bound, a config query yields an empty optional and no reward ad is reported
  // ready.
  EXPECT_FALSE(hub.analyticsManager.GetRemoteConfigsValueAsString("k"));
  EXPECT_FALSE(hub.adsManager.IsReadyReward());
  hub.analytics.DesignEvent("early");  // nobody hears it
  std::vector<std::string> log;
  Recorder first(log, "first"), second(log, "second");
  hub.analyticsManager.SetAction(first);
  hub.analyticsManager.SetAction(second);
  hub.analytics.DesignEvent("FirstOpen");
  // The log lacks "early", so events sent before binding are not kept for later delivery.
  EXPECT_EQ(log, (std::vector<std::string>{"first design FirstOpen", "second design FirstOpen"}));
  // Events reach both adapters, but a config value comes from one. Both have an answer here, and
  // the one bound last wins.
  EXPECT_EQ(hub.analyticsManager.GetRemoteConfigsValueAsString("k"), "second");
}

TEST(Analytics, ACompleteEventReportsRevenueAndTheFirstStagesTokens) {
  World w;
  ServiceHub hub(w.rt);
  std::vector<std::string> log;
  Recorder only(log, "ga");
  Tokens tokens(log);
  hub.analyticsManager.SetAction(only);
  // Revenue and analytics each have their own hook for the sink. Both get the same one, and it
  // shares the recorder's log, so one list shows the order across all of them.
  hub.revenue.attribution = &tokens;
  hub.analytics.tokens = &tokens;
  hub.analytics.stageTokens = {{"Stage1", "tok001"}, {"Stage2", "tok002"}};
  hub.analytics.CompleteEvent("Stage2");
  // This must stop the test on a mismatch, because the lines below index the log.
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0], "ga complete Stage2");
  EXPECT_EQ(log[1], "ga design TrackRevenue:Stage2:0.00");
  EXPECT_EQ(log[2], "attribution StageClear_Stage2");
  EXPECT_EQ(log[3], "token tok002");
  log.clear();
  hub.analytics.CompleteEvent("stage2");  // names are exact: no token
  EXPECT_EQ(log.size(), 3u);
}

// The limit itself is still written out: 3.0 gives 3.00, while 3.001 already becomes Over_3$.
TEST(Revenue, IsWrittenWithTwoDecimalsUpToThreeDollars) {
  EXPECT_EQ(RevenueTracker::EventName("Stage1", 0), "TrackRevenue:Stage1:0.00");
  EXPECT_EQ(RevenueTracker::EventName("Stage1", 3.0), "TrackRevenue:Stage1:3.00");
  EXPECT_EQ(RevenueTracker::EventName("Stage1", 3.001), "TrackRevenue:Stage1:Over_3$");
  World w;
  ServiceHub hub(w.rt);
  hub.revenue.SaveRevenue(0.25);
  // Negative and zero amounts must leave the saved sum alone. If -1 were added, the total would be
  // -0.75 instead of 0.25.
  hub.revenue.SaveRevenue(-1);
  hub.revenue.SaveRevenue(0);
  EXPECT_NEAR(*w.settings.GetFloat("Key_SavedRevenue"), 0.25, 1e-6);
}

}  // namespace
}  // namespace slip
