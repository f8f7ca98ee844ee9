// The start-up, consent, ads and analytics through the built-in services, with their faults on.
#include <gtest/gtest.h>

#include "hosts/common/files.h"
#include "test_device.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "boot/boot.h"
#include "engine/host_defaults.h"
#include "game/game.h"
#include "hosts/headless/replayer.h"
#include "services/hub.h"

namespace slip {
namespace {

namespace fs = std::filesystem;

// The real game without a renderer, stepped at 60 frames a second; taps go in as pointer events.
struct Play {
  // The faults callback runs once the game is built but before its first step, so a test can break
  // a service before any game time passes.
  explicit Play(std::string scene = "", std::string region = "other", fs::path data = {},
                std::function<void(ServiceHub&)> faults = {})
      : device(SLIP_ASSETS, "en", region, 1) {
    settings.SetInt("CLEAR", 2);  // past the opening, the title goes on to Stage3
    settings.SetInt("FirstOpen", 1);
    HostServices hs;
    hs.settings = &settings;
    hs.device = &device;
    // Kind and text are joined by one space, which is why tests search for strings such as "scene
    // Title". The lambda holds this, so a Play must stay where it was built.
    hs.trace = [this](std::string_view k, std::string_view t) {
      lines.push_back(std::string(k) + " " + std::string(t));
    };
    GameOptions opt;
    opt.language = "en";
    opt.firstScene = std::move(scene);
    opt.dataFolder = std::move(data);
    game = std::make_unique<Game>(std::move(hs), std::move(opt));
    game->Resize({720, 1280, {}});
    if (faults) faults(hub());
  }
  ServiceHub& hub() { return ServicesOf(*game); }
  void Wait(double s) {
    // Adding 0.5 rounds to whole frames: Wait(0.1) makes 6 steps and Wait(10.5) makes 630,
    // whatever the floating-point error in the product.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) {
      game->Step(1.0 / 60);
      time += 1.0 / 60;
    }
  }
  // Waits until a line containing `what` appears; the time it took, or -1 after `limit`.
  double Until(const std::string& what, double limit = 30) {
    // The search begins at the first line of the whole run, so a line traced before the call
    // matches at once and gives 0. After that each frame adds its new lines to the search.
    double start = time;
    for (size_t seen = 0; time - start < limit; Wait(1.0 / 60))
      for (; seen < lines.size(); ++seen)
        if (lines[seen].find(what) != std::string::npos) return time - start;
    return -1;
  }
  bool Said(const std::string& what) const {
    for (auto& l : lines)
      if (l.find(what) != std::string::npos) return true;
    return false;
  }
  // Counts lines, not occurrences: a line that holds the text twice adds one.
  int Count(const std::string& what) const {
    int n = 0;
    for (auto& l : lines) n += l.find(what) != std::string::npos;
    return n;
  }
  // Finds the overlay's first spot with this handler and sends a press and a release there, with
  // one frame after each. A tap therefore costs two frames of game time.
  void Tap(const std::string& handler) {
    Scene* o = OverlayOf(*game);
    for (auto& s : o->TapSpots())
      if (s.handler == handler) {
        // The point is worked out once, before the press, so that the release lands on the same
        // pixel even if the frame in between moves or closes the panel.
        Vec2 p = o->ToPixels(s.screen);
        game->Pointer({PointerKind::Press, p.x, p.y, 0});
        Wait(1.0 / 60);
        game->Pointer({PointerKind::Release, p.x, p.y, 0});
        Wait(1.0 / 60);
        return;
      }
    // This marks the test as failed but lets it run on, so later checks may fail as a consequence.
    ADD_FAILURE() << "no finger reaches " << handler;
  }
  bool Shown(const std::string& name) { return OverlayOf(*game)->Find(name).ShownInTree(); }

  MemorySettingsStore settings;
  ReplayDevice device;
  std::vector<std::string> lines;
  // Declared after the settings, device and lines so that it is destroyed before them: the game
  // was given pointers to the first two, and its trace appends to the third.
  std::unique_ptr<Game> game;
  // Advanced by Wait alone; a test that calls game->Step itself leaves it behind. As a sum of many
  // sixtieths it can fall a hair short of a round number.
  double time = 0;
};

struct TempDir {
  TempDir() {
    // The process number keeps test programs that run side by side apart, and the counter does the
    // same for folders within one program.
    path = fs::temp_directory_path() / ("slip-services-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    // Process numbers are reused, so a folder left by a run that was cut short is emptied first.
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
  fs::path path;
  static inline int n = 0;
};

// A missing file reads as empty, so callers that care about the difference have to ask for the
// file's existence themselves.
std::string Read(const fs::path& p) { return ReadFile(p).value_or(""); }

// ---- The start-up ----

TEST(Records, ThatAreBrokenAreLoggedAndSkipped) {
  OverlayDevice device;
  // Not a table; a mediation record without its key; and one sound record.
  device.extra["services/initialize.toml"] =
      "initializer = [ \"a word\", { type = \"MediationInitializer\" },"
      " { type = \"SocialNetworkInitializer\", name = \"SocialNetwork\" } ]\n";
  MemorySettingsStore settings;
  std::vector<std::string> lines;
  HostServices hs;
  hs.settings = &settings;
  hs.device = &device;
  hs.trace = [&](std::string_view k, std::string_view t) { lines.push_back(std::string(k) + " " + std::string(t)); };
  GameOptions opt;
  Game game(std::move(hs), std::move(opt));
  // Four seconds, enough to pass the boot's three-second minimum and reach the title.
  for (int i = 0; i < 60 * 4; ++i) game.Step(1.0 / 60);
  int broken = 0;
  // Searching backwards from position 0 can match only at the start of the line, so this is a
  // prefix test that adds 0 or 1.
  for (auto& l : lines) broken += l.rfind("error ___broken record skipped", 0) == 0;
  EXPECT_EQ(broken, 2);
  EXPECT_EQ(ServicesOf(game).initializers.size(), 1u) << "the sound record still comes up";
  EXPECT_TRUE(std::count(lines.begin(), lines.end(), "scene Title") == 1) << "and the boot goes on";
}

TEST(Boot, OnlineFromTheStartMovesOnAfterTheMinimumTime) {
  Play p;
  double at = p.Until("scene Title", 10);
  // The small tolerance absorbs the rounding of 180 added sixtieths. The upper bound leaves 12
  // frames for the change of scene.
  EXPECT_GE(at, 3.0 - 1e-6);
  EXPECT_LT(at, 3.2);
  EXPECT_FALSE(p.Said("Offline"));
  EXPECT_TRUE(p.hub().bound);
  EXPECT_TRUE(p.Said("log ___Mediation (MediationInitializer) initialized with optInFlag:True"));
}

TEST(Boot, OfflineWaitsWithTheNoticeUpAndGoesOnWhenTheNetworkReturns) {
  Play p;
  // Set before the first step, so the boot does not see a network at any time in these five
  // seconds.
  p.device.online = false;
  p.Wait(5);
  EXPECT_FALSE(p.Said("scene Title"));
  EXPECT_FALSE(p.hub().bound);
  // Five seconds at this pace give about 50 lines; 45 leaves room for where the first and last
  // ones fall.
  EXPECT_GE(p.Count("___Offline...Recconecting"), 45);  // every 0.1 s
  EXPECT_TRUE(p.Shown("OfflinePanel"));
  p.device.online = true;
  p.Wait(1.0 / 30);
  EXPECT_FALSE(p.Shown("OfflinePanel"));
  // The boot has been up for more than its minimum: it goes on as soon as the services answer.
  EXPECT_GE(p.Until("scene Title", 1), 0);
}

TEST(Boot, ASilentOrThrowingServiceIsLoggedAndTheRestComeUp) {
  struct Case {
    const char* fault;
    const char* logged;
    // A silent service holds the boot until its 10 s limit, while one that throws is done with at
    // once and leaves just the 3 s minimum.
    double atLeast;
  } cases[] = {
      {"silent", "error ___SocialNetwork (SocialNetworkInitializer) did not answer within 10 s", 10},
      {"throwing", "error ___CloudMessaging (CloudMessagingInitializer) initialize failed", 3},
      {"silent checker", "error ___the consent checker did not answer within 10 s", 10},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.fault);
    // Copied into a string so that the comparisons below look at the characters and not at the
    // pointers.
    std::string fault = c.fault;
    Play p("", "other", {}, [&](ServiceHub& hub) {
      hub.social.neverCallsBack = fault == "silent";
      hub.messaging.throwsOnStart = fault == "throwing";
      hub.houseAds.faults.neverInitializes = fault == "silent checker";
    });
    double at = p.Until("scene Title", 15);
    EXPECT_GE(at, c.atLeast - 1e-6);
    EXPECT_TRUE(p.Said(c.logged));
    // Without an answer from the checker nobody counts as having agreed, so analytics comes up
    // opted out even in a region without privacy rules.
    bool optedIn = fault != "silent checker";
    EXPECT_EQ(p.Said("___GameAnalytics (AnalyticsServiceInitializer) initialized with optInFlag:True"), optedIn);
    p.Wait(1);
    EXPECT_TRUE(p.hub().ads.IsReadyReward()) << "the ads were bound all the same";
    if (fault == "silent") {
      EXPECT_FALSE(p.hub().social.autoLog) << "a service that never answered is opted out";
    }
  }
}

TEST(Boot, ReadyActionsRunOnceInOrderAndOneThatThrowsIsSkipped) {
  std::vector<std::string> ran;
  Play p("", "other", {}, [&](ServiceHub& hub) {
    hub.readyActions.push_back([&] { ran.push_back("A"); });
    // B changes the list while it is being run and then throws. The added action must not run, C
    // must still have its turn, and the list must end up empty.
    hub.readyActions.push_back([&, h = &hub] {
      ran.push_back("B");
      h->readyActions.push_back([&] { ran.push_back("late"); });
      throw std::runtime_error("B broke");
    });
    hub.readyActions.push_back([&] { ran.push_back("C"); });
  });
  p.Until("scene Title", 5);
  EXPECT_EQ(ran, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_TRUE(p.Said("error ___a ready action failed: B broke"));
  EXPECT_TRUE(p.hub().readyActions.empty());
}

// ---- Consent ----

TEST(Consent, TheDecisionFollowsPlatformRulesAndTheAnswers) {
  struct Row {
    bool ios, att, gdpr, dev;
    // Answers by provider number. Where the map decides, a number that is not in it counts as a
    // refusal.
    std::map<int, bool> map;
    int atp;
    bool optIn;
  } rows[] = {
      {true, true, true, false, {}, 1301, true},  // iOS: tracking permission alone decides
      {true, false, false, false, {{1301, true}}, 1301, false},
      {false, false, false, false, {}, 1301, true},  // outside the rules, a release build: in
      {false, false, false, false, {}, -1, true},
      {false, false, false, true, {}, 1301, false},  // a development build reads the map
      {false, false, false, true, {{1301, true}}, 1301, true},
      {false, false, true, false, {{89, true}, {1301, false}, {2822, false}}, 89, true},
      {false, false, true, false, {{89, true}, {1301, false}, {2822, false}}, 1301, false},
      {false, false, true, false, {{89, true}, {1301, false}, {2822, false}}, 2822, false},
      {false, false, true, false, {{89, true}}, -1, false},  // no answer for -1: out
      {false, false, true, false, {{-1, true}}, -1, true},
  };
  int n = 0;
  for (auto& r : rows) {
    // PrivacyData takes gdpr before att, the reverse of Row. All three flags are bool, so a swap
    // would compile and quietly test the wrong rule.
    PrivacyData d{r.ios, r.gdpr, r.att, r.map};
    EXPECT_EQ(d.IsOptIn(r.atp, r.dev), r.optIn) << "row " << n;
    ++n;
  }
}

TEST(Consent, TheEuropeanFirstStartAsksWaitsAndRemembersOutsideTheGamesKeys) {
  TempDir dir;
  {
    // Each Play has fresh settings in memory, so the shared folder is all that carries an answer
    // from one start to the next.
    Play p("", "eu", dir.path);
    p.Wait(30);
    EXPECT_TRUE(p.Shown("ConsentPanel")) << "the form waits without limit";
    EXPECT_FALSE(p.Said("scene Title"));
    p.Tap("RefuseConsent");
    EXPECT_GE(p.Until("scene Title", 2), 0);
    EXPECT_FALSE(p.Said("event start Stage3")) << "an opted-out player is not recorded";
    EXPECT_FALSE(p.hub().houseAds.UserConsent());
    EXPECT_EQ(p.hub().social.options, std::vector<std::string>{"LDU"});
    // The answer lies in the data folder's "consent" file, apart from the settings that hold the
    // game's own keys.
    EXPECT_EQ(p.settings.GetString("consent"), std::nullopt);
  }
  // Passes when the file is absent as well as when it is empty: either way no event of the
  // refusing player was kept.
  EXPECT_FALSE(fs::exists(dir.path / "analytics.jsonl") && !Read(dir.path / "analytics.jsonl").empty());
  {
    Play again("", "eu", dir.path);
    EXPECT_GE(again.Until("scene Title", 5), 0) << "the answer is remembered";
    EXPECT_FALSE(again.Said("consent form"));
  }
  // With the remembered answer gone, the next start has to ask again.
  fs::remove(dir.path / "consent");
  {
    Play p("", "eu", dir.path);
    p.Until("consent form", 2);
    p.Tap("AcceptConsent");
    EXPECT_GE(p.Until("event start Stage3", 5), 0);
    EXPECT_TRUE(p.hub().houseAds.UserConsent());
    EXPECT_TRUE(p.hub().social.options.empty());
  }
  EXPECT_NE(Read(dir.path / "analytics.jsonl").find("\"status\":\"start\",\"name\":\"Stage3\""), std::string::npos);
}

TEST(Consent, ReopeningTheFormAndWithdrawingOptsEveryServiceOut) {
  Play p("Stage3", "eu");
  // No step comes before this tap: a game that starts straight in a stage has the form up as soon
  // as it is built.
  p.Tap("AcceptConsent");
  p.Wait(0.1);
  ASSERT_TRUE(p.hub().bound);
  // The callback puts "log " in front, so its messages can be searched like those of the game's
  // own trace.
  p.hub().privacy.ReOpenCmpFlow(p.hub().Initializers(), p.hub().atpList,
                                [&](std::string_view m) { p.lines.push_back("log " + std::string(m)); });
  p.Wait(0.1);
  p.Tap("RefuseConsent");
  for (auto* i : p.hub().Initializers()) EXPECT_TRUE(p.Said("log " + i->name + " Opt is False"));
  EXPECT_FALSE(p.hub().messaging.collection);
  EXPECT_FALSE(p.hub().gameAnalytics.Submitting());
}

// ---- Ads ----

TEST(Ads, NoFillAndOfflineFailTheLoadsWithTheirReasons) {
  struct Case {
    const char* name;
    const char* reason;
  } cases[] = {{"no fill", "no_fill"}, {"offline", "offline"}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    bool noFill = std::string(c.name) == "no fill";
    Play p("Stage3", "other", {}, [&](ServiceHub& hub) { hub.houseAds.faults.noFill = noFill; });
    // Set after the game is built but before its first step, so no load can succeed beforehand.
    if (!noFill) p.device.online = false;
    p.hub().ads.ShowBanner();
    p.Wait(5);
    EXPECT_FALSE(p.hub().ads.IsReadyReward());
    EXPECT_FALSE(p.Said("ad banner show"));
    EXPECT_TRUE(p.Said(std::string("event ad failed_show banner Banner ") + c.reason));
    // Back to normal, the units' reloads every 3 s find an ad again, and the banner appears.
    p.hub().houseAds.faults.noFill = false;
    p.device.online = true;
    // Long enough for three reloads of 3 s each. ShowBanner is not called again: the earlier
    // request still stands and is met once an ad has loaded.
    p.Wait(10.5);
    EXPECT_TRUE(p.hub().ads.IsReadyReward());
    EXPECT_TRUE(p.Said("ad banner show"));
  }
}

TEST(Ads, TheIntervalInterstitialWaitsAMinuteAtStartAndAfterEachClose) {
  Play p("Stage3");
  int closed = 0;
  p.Wait(59);
  EXPECT_FALSE(p.hub().ads.IsReadyInter());
  p.Wait(1.1);
  ASSERT_TRUE(p.hub().ads.IsReadyInter());
  // The two actions add different amounts, so the sum tells them apart: 11 is each of them once,
  // 12 would be the first one twice.
  p.hub().ads.ShowInter([&] { ++closed; });
  p.hub().ads.ShowInter([&] { closed += 10; });  // both run once, in order, at the close
  EXPECT_TRUE(p.Shown("AdInter"));
  p.Wait(3);  // the game stands still beneath it
  p.Tap("TapAdClick");
  EXPECT_TRUE(p.Said("event ad clicked interstitial Interstitial"));
  EXPECT_TRUE(p.Said("link https://"));
  EXPECT_EQ(p.device.opened.size(), 1u);
  p.Tap("CloseAd");
  EXPECT_EQ(closed, 11);
  // The text stops at the point because the taps add a few frames to the 3 s, giving a little over
  // 3.
  EXPECT_TRUE(p.Said("event ad show interstitial Interstitial 3."));
  // The minute counts from the close and not from the showing: 59 s after it is too early, 60.1 s
  // is enough.
  p.Wait(59);
  EXPECT_FALSE(p.hub().ads.IsReadyInter());
  p.Wait(1.1);
  EXPECT_TRUE(p.hub().ads.IsReadyInter());
}

TEST(Ads, AnInterstitialThatFailsToDisplayStillRunsTheCloseAction) {
  Play p("Stage3", "other", {}, [](ServiceHub& hub) { hub.houseAds.faults.displayFailure = true; });
  // Past the first minute, so that an ad is ready and what fails is its display, not the lack of
  // one.
  p.Wait(61);
  int closed = 0;
  p.hub().ads.ShowInter([&] { ++closed; });
  // No frame is stepped in between: the action has to run within ShowInter itself, or a caller
  // waiting for the close would hang.
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(p.Shown("AdInter"));
  EXPECT_FALSE(p.hub().ads.IsReadyInter()) << "the pause starts at the failure";
}

TEST(Ads, TheVideoRewardsOnlyWhenWatchedToTheEndInEitherEventOrder) {
  struct Case {
    const char* name;
    // The reward falls due at about 5 s, so 3 s closes too early and 5.5 s is past it.
    double watch;
    bool rewardAfterClose;
    bool rewarded;
  } cases[] = {
      {"closed early", 3, false, false},
      {"watched, reward first", 5.5, false, true},
      {"watched, close first", 5.5, true, true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Play p("Stage3", "other", {}, [&](ServiceHub& hub) { hub.houseAds.faults.rewardAfterClose = c.rewardAfterClose; });
    p.Wait(1);
    ASSERT_TRUE(p.hub().ads.IsReadyReward());
    std::vector<std::string> got;
    p.hub().ads.ShowReward([&] { got.push_back("reward"); }, [&] { got.push_back("close"); });
    p.Wait(c.watch);
    p.Tap("CloseAd");
    // Gives a reward that follows the close a few frames to arrive.
    p.Wait(0.1);
    std::vector<std::string> want = {"close"};
    if (c.rewarded)
      want = c.rewardAfterClose ? std::vector<std::string>{"close", "reward"}
                                : std::vector<std::string>{"reward", "close"};
    EXPECT_EQ(got, want);
    // Compares both ways: the event must be there when the reward was earned and missing when it
    // was not.
    EXPECT_EQ(p.Said("event ad reward_received rewarded_video Reward"), c.rewarded);
    EXPECT_FALSE(p.Shown("AdVideo"));
  }
}

TEST(Ads, PauseDuringAVideoStopsItsClockAndItsTimer) {
  Play p("Stage3");
  p.Wait(1);
  bool rewarded = false;
  p.hub().ads.ShowReward([&] { rewarded = true; }, nullptr);
  p.Wait(2);
  p.game->Pause(true);
  // Steps the game directly with a length of zero, since Wait would pass real frame times and let
  // the video play on.
  for (int i = 0; i < 600; ++i) p.game->Step(0);  // ten seconds in the background
  p.game->Pause(false);
  EXPECT_FALSE(rewarded);
  // 2 s before the pause and 3.2 s after it make 5.2 s of play, just past the reward. The ten
  // seconds between must not show up in the reported time either.
  p.Wait(3.2);
  EXPECT_TRUE(rewarded);
  p.Tap("CloseAd");
  EXPECT_TRUE(p.Said("event ad show rewarded_video Reward 5."));
}

TEST(Ads, TheAdTimerLeavesOutTheTimeAway) {
  struct FakeClock final : ServiceClock {
    double Now() const override { return now; }
    // Drops the action: the timer under test needs nothing but Now, which the test moves by hand.
    void After(double, std::function<void()>) override {}
    double now = 0;
  } clock;
  MemorySettingsStore settings;
  SilentAudio audio;
  ReplayDevice device(SLIP_ASSETS, "en", "other", 1);
  Runtime rt(settings, audio, device, nullptr, nullptr);
  JsonLines none({}, "x");
  LocalGameAnalytics ga(rt, clock, none);
  ga.StartTimer("p");
  clock.now = 2;
  ga.PauseTimer("p");
  clock.now = 7;
  ga.ResumeTimer("p");
  clock.now = 8;
  // 2 s up to the pause and 1 s after the resume. The 5 s from 2 to 7 are left out; counting them
  // would give 8.
  EXPECT_DOUBLE_EQ(ga.StopTimer("p"), 3);
}

TEST(Ads, EveryImpressionPaysItsRecordsRevenueOnce) {
  Play p("Stage3");
  // If a second subscription were added to the first, each impression would pay twice, giving a
  // doubled total and four revenue lines instead of two.
  p.hub().SubscribeRevenue();  // again: still once
  p.Wait(1);
  p.hub().ads.ShowMRec();
  p.hub().ads.ShowReward(nullptr, nullptr);
  // Read without a step after the two ads, so the revenue has to be booked at the moment of
  // showing.
  double total = *p.settings.GetFloat("Key_SavedRevenue");
  EXPECT_NEAR(total, p.hub().houseAds.record.revenue[1] + p.hub().houseAds.record.revenue[3], 1e-6);
  EXPECT_GT(total, 0);
  EXPECT_EQ(p.Count("attribution revenue"), 2);
}

TEST(Ads, AnOfflineStageShowsTheNoticeAndRefusesVideos) {
  Play p("Stage3");
  p.Wait(1);
  p.device.online = false;
  p.Wait(1.0 / 30);
  EXPECT_TRUE(p.Shown("OfflinePanel"));
  p.hub().ads.ShowReward(nullptr, nullptr);  // the loaded one still plays
  p.Wait(6);
  p.Tap("CloseAd");
  // Covers a 3 s reload tried while still offline, which has to fail and leave no video ready.
  p.Wait(4);
  EXPECT_FALSE(p.hub().ads.IsReadyReward());
  p.device.online = true;
  // One more reload interval and a little over, so the first try with the network back has had its
  // turn.
  p.Wait(3.6);
  EXPECT_FALSE(p.Shown("OfflinePanel"));
  EXPECT_TRUE(p.hub().ads.IsReadyReward());
}

TEST(Review, TheDialogOpensOnRequestAndCloses) {
  Play p("Stage3");
  ReviewService& review = p.hub().review;
  // The dialog is launched from within the reply, and just when there is no error. The check below
  // follows without a step, so the reply has to come during the request.
  review.RequestReviewFlow([&](std::optional<std::string> error) {
    if (!error) review.LaunchReviewFlow();
  });
  EXPECT_TRUE(p.Shown("ReviewDialog"));
  p.Tap("CloseReview");
  EXPECT_FALSE(p.Shown("ReviewDialog"));
}

// ---- Files ----

TEST(Records, StayUnderTheirSize) {
  TempDir dir;
  JsonLines f(dir.path, "a.jsonl", 1000);
  // The records come to 1690 bytes even without line ends, more than one file may hold, so older
  // ones must move to the .old file.
  for (int i = 0; i < 200; ++i) f.Write("{\"n\":" + std::to_string(i) + "}");
  EXPECT_LE(fs::file_size(dir.path / "a.jsonl"), 1000u);
  // file_size throws for a missing file, so this also requires that the move took place.
  EXPECT_LE(fs::file_size(dir.path / "a.jsonl.old"), 1000u);
  EXPECT_NE(Read(dir.path / "a.jsonl").find("{\"n\":199}"), std::string::npos);
  // The result includes the enclosing quotes. A quote or backslash gets a backslash in front, and
  // the line feed becomes its four-digit code.
  EXPECT_EQ(JsonString("a\"b\\\n"), "\"a\\\"b\\\\\\u000a\"");
}

}  // namespace
}  // namespace slip
