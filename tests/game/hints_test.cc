// The hint texts and the hint panel: format, every built stage's lines in every language,
// unlocks through a rewarded video, their return on a later visit, and the notices.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "core/audio.h"
#include "core/resources.h"
#include "core/runtime.h"
#include "engine/host_defaults.h"
#include "engine/scene_file.h"
#include "frame/hint_manager.h"
#include "frame/ui_manager.h"
#include "hosts/common/files.h"
#include "services/hub.h"
#include "shell/debug_actions.h"

namespace slip {
namespace {

namespace fs = std::filesystem;
// The separator is one three-byte character, which is why flipped bytes in a damaged file can
// break it in the middle.
const std::string kSep = "\xEF\xBC\x9B";

TEST(HintTexts, SplitAtEveryLineEndAndEverySemicolon) {
  // Covers the three line ends: \n, \r\n as a single end, and a lone \r. The line before the first
  // end has index 0, so stage n can find its texts at index n.
  auto db = ParseHints("zero\nA" + kSep + "B\r\nC" + kSep + kSep + "D\rE");
  ASSERT_EQ(db.size(), 4u);
  EXPECT_EQ(db[1], (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(db[2], (std::vector<std::string>{"C", "", "D"}));  // an empty field still counts
  EXPECT_EQ(db[3], (std::vector<std::string>{"E"}));
}

// Damaged files: cut anywhere, bytes flipped, the separator broken mid-character. Every line end
// still starts a line, and no field holds one.
TEST(HintTexts, ADamagedFileStillReadsLineByLine) {
  std::string good;
  for (int n = 0; n < 30; ++n) good += "hint " + std::to_string(n) + kSep + "answer\n";
  // The fixed seed makes every run damage the same texts, so the round number in a failure message
  // is enough to repeat it.
  std::mt19937 rng(11);
  for (int round = 0; round < 2000; ++round) {
    // The + 1 lets the cut keep the whole text as well as nothing at all. Up to five random bytes
    // are then overwritten, and these may happen to be new line ends.
    std::string text = good.substr(0, rng() % (good.size() + 1));
    for (int k = rng() % 6; k > 0 && !text.empty(); --k) text[rng() % text.size()] = static_cast<char>(rng());
    auto db = ParseHints(text);
    // Counts the lines without the parser's help. A \r followed by \n is counted once, at the \n,
    // and an end at the very end of the text opens no further line. So "a\r\nb" gives 2, "a\n"
    // gives 1, and empty text still gives 1.
    size_t ends = 0;
    for (size_t i = 0; i < text.size(); ++i)
      if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++ends;
    bool endsWithLineEnd = !text.empty() && (text.back() == '\n' || text.back() == '\r');
    EXPECT_EQ(db.size(), std::max<size_t>(1, ends + (endsWithLineEnd ? 0 : 1))) << round;
    for (auto& fields : db)
      for (auto& f : fields) EXPECT_EQ(f.find_first_of("\r\n"), std::string::npos);
  }
}

TEST(HintTexts, WhereEachSceneFindsItsLines) {
  struct Case {
    const char* scene;
    int line;
    std::optional<int> hint;
    int answer;
    const char* key;
  } cases[] = {{"Stage12", 12, 0, 1, "VIEW_ANSWER12"},
               {"Stage24a", 24, std::nullopt, 1, "VIEW_ANSWER24a"},
               {"Stage24b", 24, std::nullopt, 2, "VIEW_ANSWER24b"},
               {"Stage24c", 24, std::nullopt, 3, "VIEW_ANSWER24c"},
               {"Stage54b", 54, std::nullopt, 2, "VIEW_ANSWER54b"},
               {"Stage100", 100, 0, 1, "VIEW_ANSWER100"}};
  for (auto& c : cases) {
    // A plain stage has its hint in field 0 and its answer in field 1. A lettered scene has no
    // hint, and its letter picks the answer: a is 1, b is 2, c is 3. The line is shared by the
    // whole chain, while the key keeps the letter.
    HintPlace p = HintPlaceOf(c.scene);
    EXPECT_EQ(p.line, c.line) << c.scene;
    EXPECT_EQ(p.hintField, c.hint) << c.scene;
    EXPECT_EQ(p.answerField, c.answer) << c.scene;
    EXPECT_EQ(p.answerKey, c.key) << c.scene;
  }
  EXPECT_EQ(HintPlaceOf("Stage24b").eventName, "ViewAnswer:Stage24b");
  EXPECT_EQ(HintPlaceOf("Stage7").eventName, "ViewAnswer:Stage7");
}

// Every stage that has a scene has its hint and answer in every language, in the chains one
// answer a playable scene.
TEST(HintTexts, EveryBuiltStageHasItsLinesInEveryLanguage) {
  std::vector<std::string> scenes;
  for (auto& e : fs::directory_iterator(fs::path(SLIP_ASSETS) / "scenes")) {
    std::string n = e.path().stem().string();
    // rfind with position 0 is a prefix test. The bare Stage24 and Stage54 are left out because
    // their lettered scenes hold the answers.
    if (n.rfind("Stage", 0) == 0 && n != "StageSelect" && n != "Stage0" && n != "Stage24" && n != "Stage54")
      scenes.push_back(n);
  }
  ASSERT_FALSE(scenes.empty());
  for (int l = 0; l < ResourcesManager::kLanguages; ++l) {
    const char* lang = ResourcesManager::FolderOf(l);
    auto text = ReadFile(fs::path(SLIP_ASSETS) / "text" / lang / "hints.txt");
    ASSERT_TRUE(text) << lang << " has no hints.txt";
    auto db = ParseHints(*text);
    // Index 0 belongs to no stage, so a hundred stages need at least 101 lines.
    EXPECT_GE(db.size(), 101u) << lang;
    for (auto& s : scenes) {
      HintPlace p = HintPlaceOf(s);
      std::vector<int> fields{p.answerField};
      if (p.hintField) fields.push_back(*p.hintField);
      for (int f : fields) {
        // The two length checks must come before the indexing, since a short file or a short line
        // would otherwise be read past its end.
        bool has =
            p.line < static_cast<int>(db.size()) && f < static_cast<int>(db[p.line].size()) && !db[p.line][f].empty();
        EXPECT_TRUE(has) << lang << "/hints.txt line " << p.line << " lacks field " << f << " for " << s;
      }
    }
  }
}

// Serves the real assets, but a test can put its own hint text in place of the English file. The
// language is fixed to "en" so that this is the file asked for.
class FileDevice final : public Device {
 public:
  std::string Language() const override { return "en"; }
  std::string Region() const override { return "other"; }
  bool Online() const override { return online; }
  void OpenUrl(std::string_view) override {}
  std::uint64_t Seed() const override { return 1; }
  std::optional<std::string> ReadAsset(std::string_view p) const override {
    if (p == "text/en/hints.txt" && hints) return hints;
    return ReadFile(fs::path(SLIP_ASSETS) / p);
  }
  bool AssetExists(std::string_view p) const override { return ReadAsset(p).has_value(); }
  std::vector<std::string> ListAssets(std::string_view) const override { return {}; }
  bool online = true;
  std::optional<std::string> hints;
};

// A rewarded video that is always there and always watched to its end.
class WatchedVideo final : public MobileAdsSDKAdapter {
 public:
  void Initialize() override {}
  void HideBanner() override {}
  void ShowBanner() override {}
  void ShowMRec() override {}
  void HideMRec() override {}
  void ShowInter(Action) override {}
  // The reward runs before this returns, so a test can check what was unlocked right after the
  // tap.
  void ShowReward(Action reward, Action) override {
    ++shown;
    reward();
  }
  bool IsReadyReward() override { return ready; }
  bool IsReadyInter() override { return false; }
  void ResetInterval() override {}
  bool ready = true;
  int shown = 0;
};

// The design events, as the analytics service would get them.
class DesignEvents final : public AnalyticsSDKAdapter {
 public:
  void StartEvent(int) override {}
  void FailedEvent(int) override {}
  void CompleteEvent(int) override {}
  void DesignEvent(const std::string& name) override { names.push_back(name); }
  void StartEvent(const std::string&) override {}
  void FailedEvent(const std::string&) override {}
  void CompleteEvent(const std::string&) override {}
  std::optional<std::string> GetRemoteConfigsValueAsString(const std::string&,
                                                           const std::optional<std::string>& f) override {
    // Hands back the caller's own fallback, as if no remote value had been set.
    return f;
  }
  bool IsRemoteConfigsReady() override { return false; }
  std::optional<std::string> GetRemoteConfigsContentAsString() override { return std::nullopt; }
  std::vector<std::string> names;
};

// A stage scene with its frame, on the real texts, with a video that is always watched.
struct World {
  MemorySettingsStore settings;
  SilentAudio audio;
  FileDevice device;
  std::vector<std::string> trace;
  Runtime rt{settings, audio, device, nullptr, [this](std::string_view k, std::string_view t) {
               trace.push_back(std::string(k) + " " + std::string(t));
             }};
  std::unique_ptr<ResourcesManager> resources;
  AudioManager music{rt};
  ServiceHub hub{rt};
  GameContext ctx{rt, hub};
  WatchedVideo video;
  DesignEvents events;
  std::unique_ptr<Scene> scene;
  // Points into a behaviour owned by the scene, so it is good only until the next Visit.
  HintManager* hints = nullptr;
  bool analyticsBound = false;
  bool withFrame = false;  // the frame's own script too (its skip offer)

  World() { Reload(); }
  // Must be called again after device.hints is changed, because the constructor has already made a
  // ResourcesManager from the earlier texts. rt.resources is a plain pointer and has to be renewed
  // along with it.
  void Reload() {
    resources = std::make_unique<ResourcesManager>(rt);
    rt.resources = resources.get();
    rt.audio = &music;
    hub.adsManager.SetAction(video);
    if (!analyticsBound) hub.analyticsManager.SetAction(events);
    analyticsBound = true;
  }

  void Visit(const std::string& name) {
    // The old scene is destroyed before the new one is made, so the two never live side by side.
    scene.reset();
    scene = std::make_unique<Scene>(name);
    SceneEnv env;
    // The stage's own file is replaced by one that asks only for the frame. The test then depends
    // on the real frame and texts but not on how the stage is laid out.
    env.read = [this, name](std::string_view p) -> std::optional<std::string> {
      if (p == "scenes/" + name + ".toml") return std::string("frame = true");
      return device.ReadAsset(p);
    };
    env.text = [this](std::string_view k) { return resources->FindText(k); };
    std::string error;
    ASSERT_TRUE(LoadSceneFile(*scene, name, env, error)) << error << (trace.empty() ? "" : trace[0]);
    if (withFrame) scene->AddBehaviour(std::make_unique<UIManager>(*scene, ctx));
    auto h = std::make_unique<HintManager>(*scene, ctx);
    hints = h.get();
    scene->AddBehaviour(std::move(h));
    scene->Step(0.02);
  }
  void OpenPanel() {
    scene->Find("HintPanel").Show();
    // The step lets the HintManager notice that the panel is open; earlier unlocks are restored
    // then, not when the scene is loaded.
    scene->Step(0.02);
  }
  void Tap(const char* handler) {
    // Looks through the spots that can be tapped now, so a hidden button fails the test even
    // though its handler is bound. It returns right after the call, since the handler may have
    // changed what is on screen.
    for (auto& s : scene->TapSpots())
      if (s.handler == handler) {
        scene->CallHandler(s.object);
        scene->Step(0.02);
        return;
      }
    FAIL() << "nothing bound to " << handler << " can be tapped";
  }
  bool CanTap(const char* handler) {
    for (auto& s : scene->TapSpots())
      if (s.handler == handler) return true;
    return false;
  }
  int Count(const std::string& name) {
    return static_cast<int>(std::count(events.names.begin(), events.names.end(), name));
  }
};

TEST(HintPanel, UnlocksTheHintThenTheAnswerAndRestoresThemOnTheNextVisit) {
  World w;
  w.Visit("Stage3");
  w.OpenPanel();
  EXPECT_FALSE(w.CanTap("TapViweAnswerBtn"));  // the answer waits for the hint
  w.Tap("TapViweHintBtn");
  EXPECT_EQ(w.video.shown, 1);
  EXPECT_EQ(w.settings.GetInt("VIEW_HINT3"), 1);
  EXPECT_TRUE(w.scene->Find("HintLog").ShownInTree());
  EXPECT_NE(w.scene->Find("hintText").Text().find("crack"), std::string::npos);
  EXPECT_EQ(w.Count("ViewAnswer:Stage3"), 1);
  ASSERT_TRUE(w.CanTap("TapViweAnswerBtn"));
  w.Tap("TapViweAnswerBtn");
  EXPECT_EQ(w.settings.GetInt("VIEW_ANSWER3"), 1);
  EXPECT_NE(w.scene->Find("answerText").Text().find("shovel"), std::string::npos);

  // A later visit shows both at the first opening and reports them again.
  w.events.names.clear();
  w.Visit("Stage3");
  EXPECT_EQ(w.Count("ViewAnswer:Stage3"), 0);
  w.OpenPanel();
  EXPECT_EQ(w.Count("ViewAnswer:Stage3"), 2);
  EXPECT_TRUE(w.scene->Find("AnswerLog").ShownInTree());
  EXPECT_FALSE(w.scene->Find("ViewHintBtn").ShownInTree());
  // Still 2, one video each for hint and answer on the first visit. Restoring them costs no
  // further video.
  EXPECT_EQ(w.video.shown, 2);
}

TEST(HintPanel, InAChainSceneTheAnswerIsOpenAtOnceAndStoredForThatSceneOnly) {
  World w;
  w.device.hints = "0\n" + std::string(24 - 1, '\n') + "-" + kSep + "A" + kSep + "B" + kSep + "C\n";
  w.Reload();
  w.Visit("Stage24b");
  w.OpenPanel();
  EXPECT_FALSE(w.scene->Find("ViewHintBtn").ShownInTree());
  w.Tap("TapViweAnswerBtn");
  EXPECT_EQ(w.scene->Find("answerText").Text(), "B");
  EXPECT_EQ(w.settings.GetInt("VIEW_ANSWER24b"), 1);
  EXPECT_FALSE(w.settings.Has("VIEW_ANSWER24a"));
  EXPECT_FALSE(w.settings.Has("VIEW_ANSWER24c"));
  EXPECT_EQ(w.Count("ViewAnswer:Stage24b"), 1);
}

TEST(HintPanel, OfflineOrWithoutAVideoItSaysSoAndUnlocksNothing) {
  World w;
  w.Visit("Stage4");
  w.OpenPanel();
  w.device.online = false;  // even with a video loaded
  w.Tap("TapViweHintBtn");
  EXPECT_TRUE(w.scene->Find("ErrorPanel").ShownInTree());
  EXPECT_EQ(w.scene->Find("errorText").Text(), w.resources->Text("cant_caution"));
  EXPECT_EQ(w.video.shown, 0);
  // The notice is closed so that the second attempt starts from the open hint panel again.
  w.scene->Find("ErrorPanel").Hide();
  w.device.online = true;
  w.video.ready = false;
  w.Tap("TapViweHintBtn");
  EXPECT_EQ(w.scene->Find("errorText").Text(), w.resources->Text("cant_load"));
  // Has, not GetInt, shows that no key was written at all.
  EXPECT_FALSE(w.settings.Has("VIEW_HINT4"));
}

TEST(HintPanel, TheSkipOfferSharesTheNoticeButNeverRepeatsTheOfflineText) {
  World w;
  w.withFrame = true;
  w.Visit("Stage4");
  w.scene->Step(2);  // past the loading panel
  w.OpenPanel();
  w.device.online = false;
  w.Tap("TapViweHintBtn");
  ASSERT_EQ(w.scene->Find("errorText").Text(), w.resources->Text("cant_caution"));
  // Both the hint panel and the skip offer write to this one notice. The offline text is still in
  // it when it is hidden, so the skip offer must set its own text before showing it.
  w.scene->Find("ErrorPanel").Hide();
  w.scene->Find("HintPanel").Hide();
  w.device.online = true;
  w.video.ready = false;
  w.scene->Find("SkipPanel").Show();
  w.scene->Step(0.02);
  w.Tap("TapSkipBtn");
  EXPECT_TRUE(w.scene->Find("ErrorPanel").ShownInTree());
  EXPECT_EQ(w.scene->Find("errorText").Text(), w.resources->Text("cant_load"));
}

TEST(HintPanel, AMissingLineIsAnErrorAndTheCantLoadNotice) {
  World w;
  w.device.hints = "0\nonly" + kSep + "one\n";
  w.Reload();
  w.Visit("Stage4");
  w.OpenPanel();
  w.Tap("TapViweHintBtn");
  // World joins kind and message with a space, so an error entry starts with "error ". The message
  // has to name the line that was looked for.
  EXPECT_TRUE(std::any_of(w.trace.begin(), w.trace.end(), [](const std::string& l) {
    return l.rfind("error ", 0) == 0 && l.find("line 4") != std::string::npos;
  }));
  EXPECT_TRUE(w.scene->Find("ErrorPanel").ShownInTree());
  EXPECT_EQ(w.scene->Find("errorText").Text(), w.resources->Text("cant_load"));
  EXPECT_FALSE(w.settings.Has("VIEW_HINT4"));
  EXPECT_FALSE(w.CanTap("TapViweAnswerBtn"));
}

// The developer's "reward" button opens every hint and answer, each under its own stage's key.
TEST(HintPanel, TheDevelopersRewardButtonUnlocksEveryStage) {
  World w;
  // Runs before any scene exists, so the unlocks go through the settings alone, and the visit
  // below finds them as if they had been earned earlier.
  DebugAction(w.ctx, "reward");
  EXPECT_EQ(w.settings.GetInt("VIEW_ANSWER24c"), 1);
  w.Visit("Stage55");
  w.OpenPanel();
  EXPECT_TRUE(w.scene->Find("HintLog").ShownInTree());
  EXPECT_TRUE(w.scene->Find("AnswerLog").ShownInTree());
  EXPECT_EQ(w.video.shown, 0);
}

}  // namespace
}  // namespace slip
