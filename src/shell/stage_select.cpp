// The stage select: a button a stage on four chapter tabs, what is open and what is cleared,
// the story again, random play once everything is cleared, and the settings.
#include "shell/debug_actions.h"
#include "shell/shell_script.h"

namespace slip {

namespace {
// The chapters: their first and last stages.
constexpr int kFirst[4] = {1, 24, 54, 78};
constexpr int kLast[4] = {23, 53, 77, 100};
// Stages fill each chapter's page in rows of five, 128 apart both ways, starting at y 345.
constexpr int kColumns = 5;
constexpr float kPitch = 128;
constexpr float kTopRow = 345;

int ChapterOf(int stage) {
  // Searching from the last chapter down makes the first start that is not above `stage` the right
  // one: 54 gives 2, 53 gives 1. Anything below 24, zero included, falls to chapter 0.
  for (int t = 3; t > 0; --t)
    if (stage >= kFirst[t]) return t;
  return 0;
}
}  // namespace

// What the tabs show for a stored "CLEAR": a chapter opens with its first stage and is marked
// once its last one is cleared.
struct TabState {
  bool open;
  bool marked;
};
// A chapter opens when the stage before its first is cleared: 23 marks tab 0 and opens tab 1, and
// 0 already opens tab 0.
TabState TabStateOf(int tab, int clear) { return {clear >= kFirst[tab] - 1, clear >= kLast[tab]}; }

// The constructor builds the buttons and binds the taps; `Start` then paints them from the stored
// progress. The child names made by `Clone` are the link between the two, since the later lookups
// put them together from the button's own name.
class StageSelectManager final : public ShellScript {
 public:
  StageSelectManager(Scene& scene, GameContext& ctx) : ShellScript(scene, ctx) {
    Object pattern = Find("StageBtn");
    for (int n = 1; n <= kLastStage; ++n) {
      int tab = ChapterOf(n);
      int i = n - kFirst[tab];
      int count = kLast[tab] - kFirst[tab] + 1;
      int row = i / kColumns, col = i % kColumns;
      // A short last row stands in the middle.
      int inRow = std::min(kColumns, count - row * kColumns);
      // Centres the row on x 0. Chapter 0 has 23 stages, so its fifth row holds 3, at -128, 0 and
      // 128; a full row runs from -256 to 256.
      float x = (col - (inRow - 1) / 2.0f) * kPitch;
      Object b = Clone(scene, pattern, "Stage" + std::to_string(n) + "Btn", Find("Page" + std::to_string(tab)));
      b.SetPos({x, kTopRow - row * kPitch}).Show();
      // Only the argument changes, the rest of the authoring stays as copied. It carries the stage
      // number to `TapSelectNo`, and the dereference needs the button to have an authoring record.
      auto a = *scene.AuthoringOf(b);
      a.arg = Arg{Arg::Kind::Number, "", static_cast<double>(n)};
      scene.Author(b, a);
      b.Child("Stage" + std::to_string(n) + "BtnNo").SetText(std::to_string(n));
      // Pushed in stage order: index j holds stage j + 1, which `StageProgressionCheck` counts on.
      stageBtns.push_back(b);
    }
    for (int t = 0; t < 4; ++t) stageSelectButtons.push_back(Find("Tab" + std::to_string(t)));
    OnTap("TapSelectNo", [this](const Arg& a) { TapSelectNo(static_cast<int>(a.number)); });
    OnTap("TapTab", [this](const Arg& a) {
      ShowTab(static_cast<int>(a.number));
      Sound("SYSTEM", 0);
    });
    OnTap("TapOpeningBtn", &StageSelectManager::TapOpeningBtn);
    OnTap("TapRandButt", &StageSelectManager::TapRandButt);
    OnTap("TapSetBtn", &StageSelectManager::TapSetBtn);
    OnTap("TapSetCancel", &StageSelectManager::TapSetCancel);
    OnTap("TapSoundBtn", &StageSelectManager::TapSoundBtn);
    OnTap("TapPolicyBtn", &StageSelectManager::TapPolicyBtn);
    OnTap("TapHpBtn", [this] { OpenLinkNamed("home"); });
    OnTap("TapFollowBtn", [this] { OpenLinkNamed("follow"); });
    OnTap("TapInfoBtn", [this] { OpenLinkNamed("policy"); });
    OnTap("TapConsoleBtn", [this] { console_.Open(); });
    console_.Bind();
  }

  void Start() override {
    // Must come before `ShowTab`, which reads the `clearStageNo` set here.
    StageProgressionCheck();
    // Coming back to this scene ends random play; `TapRandButt` turns it on again.
    ctx.rt.isRand = false;
    // Opens on the chapter of the next stage to play: 23 cleared gives stage 24 and tab 1. The
    // `min` keeps the number in range once everything is cleared.
    ShowTab(ChapterOf(std::min(clearStageNo + 1, kLastStage)));
    consoleBtn.SetShown(ctx.rt.console.Initialized() || ctx.rt.development);
  }

  std::vector<Object> stageSelectButtons, stageBtns;
  Object randomStageBtns = Find("RandomBtn"), gdprBtn = Find("GdprBtn"), setPanel = Find("SetPanel");
  Object soundBtn = Find("SoundIcon"), consoleBtn = Find("ConsoleBtn");
  int clearStageNo = 0, openOK = -1, debugCnt = 0;

 private:
  void StageProgressionCheck() {
    int c = StoredClear(ctx.rt);
    clearStageNo = c;
    // Index of the last cleared button. With 5 cleared it is 4: indices 0 to 4 are cleared, 5
    // (stage 6) is open and the rest are locked. With nothing cleared it is -1, and only stage 1
    // is open.
    openOK = c - 1;
    for (int j = 0; j < kLastStage; ++j) {
      Object b = stageBtns[j];
      std::string n = b.Name();
      bool open = j <= c, cleared = j <= openOK;
      b.SetTappable(open);
      b.SetPicture(cleared ? "shell/stage-cleared" : open ? "shell/stage-open" : "shell/stage-locked");
      b.Child(n + "No").SetShown(open);
      b.Child(n + "OK").SetShown(cleared);
    }
    for (int t = 0; t < 4; ++t) {
      TabState s = TabStateOf(t, c);
      stageSelectButtons[t].SetTappable(s.open);
      stageSelectButtons[t].Child("Tab" + std::to_string(t) + "OK").SetShown(s.marked);
    }
    randomStageBtns.SetShown(c >= kLastStage);
  }

  // Does not test whether `tab` is open; `StageProgressionCheck` keeps closed tabs from being
  // tapped.
  void ShowTab(int tab) {
    tab_ = tab;
    for (int t = 0; t < 4; ++t) {
      Find("Page" + std::to_string(t)).SetShown(t == tab);
      bool open = TabStateOf(t, clearStageNo).open;
      stageSelectButtons[t].SetPicture(t == tab ? "shell/tab-on" : open ? "shell/tab" : "shell/tab-locked");
      stageSelectButtons[t].Child("Tab" + std::to_string(t) + "Text").SetOpacity(open ? 1 : 0.55f);
    }
  }

  void TapSelectNo(int stageNo) { Load(SceneForSelect(stageNo)); }

  void TapRandButt() {
    ctx.rt.isRand = true;
    Load("Stage" + std::to_string(RandomStage(ctx.rt)));
  }

  void TapOpeningBtn() {
    Load("Opening");
    Sound("SYSTEM", 0);
  }

  bool UnderPrivacyLaw() const { return ctx.hub.privacy.IsGDPRUser(); }

  void TapSetBtn() {
    // The icon is set at each opening from the current mute state, not from what it last showed.
    soundBtn.SetPicture(ctx.audio().pause ? "shell/icon-sound-off" : "shell/icon-sound-on");
    setPanel.Show();
    Sound("SYSTEM", 0);
    gdprBtn.SetShown(UnderPrivacyLaw());
    Find("GdprText").SetShown(UnderPrivacyLaw());
  }

  void TapSetCancel() {
    ++debugCnt;
    // The fifth close of the panel turns the console on. The count belongs to this behaviour,
    // whereas the console belongs to the runtime, and `Start` shows its button again if it is
    // already initialised.
    if (debugCnt > 4 && !ctx.rt.console.Initialized()) {
      ctx.rt.console.Initialize();
      // The option's functions capture the runtime and not `this`, because the console that keeps
      // them is not owned by this scene.
      Runtime& rt = ctx.rt;
      rt.console.AddInt({.name = "ClearStage",
                         .category = "Default",
                         .sortOrder = 0,
                         .get = [&rt] { return StoredClear(rt); },
                         .set = [&rt](int v) { rt.SetInt(keys::kClear, v); }});
      consoleBtn.Show();
    }
    setPanel.Hide();
    Sound("SYSTEM", 3);
  }

  void TapSoundBtn() {
    ctx.audio().ToggleMute();
    soundBtn.SetPicture(ctx.audio().pause ? "shell/icon-sound-off" : "shell/icon-sound-on");
  }

  void TapPolicyBtn() {
    if (!UnderPrivacyLaw()) return;
    Runtime& rt = ctx.rt;
    ctx.hub.privacy.ReOpenCmpFlow(ctx.hub.Initializers(), ctx.hub.atpList, [&rt](std::string_view l) { rt.Log(l); });
  }

  void OpenLinkNamed(std::string_view which) { OpenLink(ctx.rt, LinkOf(ctx.rt, which)); }

  // The console panel: a row an option, and in a development build the developer's buttons.
  class ConsolePanel {
   public:
    explicit ConsolePanel(StageSelectManager& m) : m_(m) {}
    void Bind() {
      m_.OnTap("TapConsoleClose", [this] {
        panel_.Hide();
        m_.Sound("SYSTEM", 3);
      });
      m_.OnTap("TapConsoleStep", [this](const Arg& a) { Step(a.word); });
      m_.OnTap("TapDebugBtn", [this](const Arg& a) {
        DebugAction(m_.ctx, a.word);
        m_.Sound("SYSTEM", 0);
        Refresh();
      });
      m_.OnTap("TapLoadStage", [this] { m_.Load(SceneForSelect(std::clamp(loadStage_, 1, kLastStage))); });
    }
    void Open() {
      DebugConsole& c = m_.ctx.rt.console;
      if (m_.ctx.rt.development && !added_) {
        added_ = true;
        c.AddInt({.name = "LoadStage",
                  .category = "Developer",
                  .sortOrder = 0,
                  .get = [this] { return loadStage_; },
                  .set = [this](int v) { loadStage_ = std::clamp(v, 1, kLastStage); }});
      }
      m_.Find("DevTools").SetShown(m_.ctx.rt.development);
      Object pattern = m_.Find("ConsoleRow");
      // The rows are rebuilt at each opening, so options added since then get one; without the
      // removal the old copies would stay underneath.
      for (auto& r : rows_) r.Remove();
      rows_.clear();
      int i = 0;
      for (auto& o : c.Ints()) {
        std::string name = "ConsoleRow" + std::to_string(i);
        Object r = Clone(m_.scene, pattern, name, pattern.Parent());
        // Rows go down by 90: 200, 110, 20.
        r.SetPos({0, 200 - 90.0f * i}).Show();
        r.Child(name + "Label").SetText(o.name);
        // The button's word holds the option and the step, such as "ClearStage:-1", and `Step`
        // takes it apart again.
        SetStep(r.Child(name + "Minus"), o.name + ":-1");
        SetStep(r.Child(name + "Plus"), o.name + ":1");
        // Row i stands for the option at index i, and `Refresh` pairs them by that index.
        rows_.push_back(r);
        ++i;
      }
      Refresh();
      panel_.Show();
      m_.Sound("SYSTEM", 0);
    }

   private:
    void SetStep(Object b, const std::string& word) {
      auto a = *m_.scene.AuthoringOf(b);
      a.arg = Arg{Arg::Kind::Word, word, 0};
      m_.scene.Author(b, a);
    }
    void Step(const std::string& word) {
      // The last colon divides the word, so a name may itself contain one: "A:B:1" means option
      // "A:B", step 1. A word without a colon is ignored.
      auto colon = word.rfind(':');
      if (colon == std::string::npos) return;
      std::string name = word.substr(0, colon);
      // `std::stoi` throws on text that is not a number; `Open` writes just "-1" and "1" here.
      int by = std::stoi(word.substr(colon + 1));
      for (auto& o : m_.ctx.rt.console.Ints())
        if (o.name == name) o.set(o.get() + by);
      Refresh();
    }
    void Refresh() {
      const auto& ints = m_.ctx.rt.console.Ints();
      // Bounded by both lists, as an option may have been added after the rows were built.
      for (size_t i = 0; i < rows_.size() && i < ints.size(); ++i)
        rows_[i].Child("ConsoleRow" + std::to_string(i) + "Value").SetText(std::to_string(ints[i].get()));
    }
    // Has to stay ahead of `panel_`, whose initialiser uses it: members are initialised in the
    // order of declaration.
    StageSelectManager& m_;
    Object panel_ = m_.Find("ConsolePanel");
    std::vector<Object> rows_;
    int loadStage_ = 1;
    bool added_ = false;
  };

  int tab_ = 0;
  ConsolePanel console_{*this};
};
SLIP_SHELL(StageSelectManager)

}  // namespace slip
