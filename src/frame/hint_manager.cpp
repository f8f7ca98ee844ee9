/*
 * Splits the hint texts into numbered lines and fields, works out which of them a scene uses, and
 * shows them once they are unlocked. Nothing is loaded until the panel first becomes visible; from
 * then on the parsed texts and the scene's place stay in the manager. A tap checks the network and
 * the video, and the finished video ends in ReturnReward. Stored unlocks are replayed through that
 * same method, so a return visit and a fresh reward change the panel in the same way.
 */
#include "frame/hint_manager.h"

#include "frame/ui_manager.h"

namespace slip {

// Blank lines are kept as one empty field, because a line's index is what HintPlace.line refers
// to. With ； as the separator, "a；b\r\n\r\nc" gives {a, b}, {""}, {c}. Empty input still gives one
// line with one empty field.
HintDatabase ParseHints(std::string_view text) {
  static constexpr std::string_view kSep = "\xEF\xBC\x9B";  // U+FF1B FULLWIDTH SEMICOLON
  HintDatabase db;
  size_t at = 0;
  while (at <= text.size()) {
    size_t end = text.find_first_of("\r\n", at);
    std::string_view line = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    std::vector<std::string> fields;
    for (size_t f = 0;;) {
      size_t s = line.find(kSep, f);
      fields.emplace_back(line.substr(f, s == std::string_view::npos ? std::string_view::npos : s - f));
      if (s == std::string_view::npos) break;
      f = s + kSep.size();
    }
    db.push_back(std::move(fields));
    if (end == std::string_view::npos) break;
    // "\r\n" is one line end.
    at = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    // A line end at the very end adds no further line: "a\n" reaches at = 2, the size, and stops
    // with one entry.
    if (at == text.size()) break;
  }
  return db;
}

// The lines are counted anew at each size, since smaller text may wrap into fewer. With a box 200
// high, size 30 and a steady six lines, 6 * 30 * 1.28 = 230.4 is too tall, and stepping ends at
// 26, where the need is 199.68. A text too long even at the floor is still shown, and a box
// without a height skips the fitting.
float FitTextToBox(Scene& scene, Object text, std::string_view s, float size, float floor) {
  float height = text.Style().box.y;
  text.SetFontSize(size).SetText(s);
  if (height <= 0) return size;
  while (size > floor && scene.LinesOf(text).size() * size * 1.28f > height) text.SetFontSize(--size);
  return size;
}

HintPlace HintPlaceOf(std::string_view sceneName) {
  HintPlace p;
  p.line = StageNoFromScene(sceneName);
  auto chain = [&](int field) {
    // Cutting off "Stage" cannot run out of range, because chain is called just for the full names
    // compared below. The letter stays in the suffix, so "Stage24b" gets the event
    // "ViewAnswer:Stage24b" and answer field 2.
    std::string suffix(sceneName.substr(5));  // "24a"
    p.hintField.reset();
    p.answerField = field;
    p.answerKey = keys::ViewAnswer(suffix);
    p.eventName = "ViewAnswer:Stage" + suffix;
  };
  if (sceneName == "Stage24a")
    chain(1);
  else if (sceneName == "Stage24b")
    chain(2);
  else if (sceneName == "Stage24c")
    chain(3);
  else if (sceneName == "Stage54a")
    chain(1);
  else if (sceneName == "Stage54b")
    chain(2);
  else {
    p.hintField = 0;
    p.answerField = 1;
    p.answerKey = keys::ViewAnswer(std::to_string(p.line));
    p.eventName = "ViewAnswer:Stage" + std::to_string(p.line);
  }
  return p;
}

HintManager::HintManager(Scene& scene, GameContext& ctx) : scene_(scene), ctx_(ctx) {
  hintPanel = scene.Find("HintPanel");
  viewHintBtn = scene.Find("ViewHintBtn");
  viewAnswerBtn = scene.Find("ViewAnswerBtn");
  hintLog = scene.Find("HintLog");
  answerLog = scene.Find("AnswerLog");
  hintFrameText = scene.Find("HintTitle");
  hintIndex = scene.Find("HintIndex");
  answerIndex = scene.Find("AnswerIndex");
  errorPanel = scene.Find("ErrorPanel");
  errorText = scene.Find("errorText");
  hintText = scene.Find("hintText");
  answerText = scene.Find("answerText");
  answerLock = scene.Find("AnswerLock");
  hintSize_ = hintText.Style().size;
  answerSize_ = answerText.Style().size;
  auto bind = [this](const char* name, void (HintManager::*f)()) {
    scene_.Bind(name, [this, f](const Arg&) { (this->*f)(); });
  };
  bind("TapViweHintBtn", &HintManager::TapViweHintBtn);
  bind("TapViweAnswerBtn", &HintManager::TapViweAnswerBtn);
  bind("TapHintCanselBtn", &HintManager::TapHintCanselBtn);
}

void HintManager::Update() {
  bool shown = hintPanel.ShownInTree();
  if (shown && !shown_) {
    Localize();
    if (!setUp_) SetUp();
  }
  // Recorded in hidden frames too; otherwise closing the panel would go unnoticed and the next
  // opening would not refresh the labels.
  shown_ = shown;
}

void HintManager::Localize() {
  languageNo = ctx_.resources().languageNo;
  hintFrameText.SetText(ctx_.resources().Text("hint_title"));
  hintIndex.SetText(ctx_.resources().Text("hint_heading"));
  answerIndex.SetText(ctx_.resources().Text("answer_heading"));
}

void HintManager::SetUp() {
  setUp_ = true;
  sceneName = scene_.Name();
  place_ = HintPlaceOf(sceneName);
  // A missing manager or a stage number of 0 falls back to the number from the scene name. This
  // number picks the hint's storage key, while place_.line picks the text.
  if (auto* no = scene_.FindBehaviour<StageNoManager>(); no && no->stageNo)
    thisStageNo = no->stageNo;
  else
    thisStageNo = place_.line;
  hintAnswerDatabase = ParseHints(ctx_.resources().HintDatabase());
  if (!place_.hintField) {
    // The chains have answers only: no hint to watch for, the answer open at once.
    viewHintBtn.Hide();
    hintIndex.Hide();
    hintLog.Hide();
    viewAnswerBtn.SetTappable(true).SetOpacity(1);
    answerLock.Hide();
  } else {
    viewAnswerBtn.SetTappable(false).SetOpacity(0.5f);
  }
  // Must come after the parsing and after place_ is set, as ReturnReward looks its text up through
  // both.
  if (place_.hintField && ctx_.rt.GetInt(keys::ViewHint(thisStageNo)) == 1) ReturnReward(1);
  if (ctx_.rt.GetInt(place_.answerKey) == 1) ReturnReward(2);
}

// An empty field counts as lacking, just like one beyond the end: for a line {"a"}, field 1 fails
// because the line has one field.
std::optional<std::string> HintManager::Field(int line, int field) {
  if (line > 0 && line < static_cast<int>(hintAnswerDatabase.size()) &&
      field < static_cast<int>(hintAnswerDatabase[line].size()) && !hintAnswerDatabase[line][field].empty())
    return hintAnswerDatabase[line][field];
  ctx_.rt.Error(std::string("the hint texts of ") + ResourcesManager::FolderOf(languageNo) + " lack line " +
                std::to_string(line) + " field " + std::to_string(field) + " (scene " + sceneName + ")");
  return std::nullopt;
}

void HintManager::ReturnReward(int returnNo) {
  auto text = Field(place_.line, returnNo == 1 ? place_.hintField.value_or(0) : place_.answerField);
  if (!text) {
    // A text we cannot show is not unlocked: the notice says so, and the video stays owed.
    OpenCantLoad();
    return;
  }
  if (returnNo == 1) {
    viewHintBtn.Hide();
    hintLog.Show();
    FitTextToBox(scene_, hintText, *text, hintSize_);
    viewAnswerBtn.SetTappable(true).SetOpacity(1);
    answerLock.Hide();
    SendAnalytics();
    // Has to be the key SetUp reads, or the hint would be locked again on the next visit.
    ctx_.rt.SetInt(keys::ViewHint(thisStageNo), 1);
  } else {
    viewAnswerBtn.Hide();
    answerLog.Show();
    FitTextToBox(scene_, answerText, *text, answerSize_);
    SendAnalytics();
    ctx_.rt.SetInt(place_.answerKey, 1);
  }
}

void HintManager::SendAnalytics() { ctx_.hub.analytics.DesignEvent(place_.eventName); }

void HintManager::Unlock(int returnNo) {
  if (!ctx_.rt.device.Online()) {
    errorText.SetText(ctx_.resources().Text("cant_caution"));
    errorPanel.Show();
    return;
  }
  if (!ctx_.hub.ads.IsReadyReward()) {
    OpenCantLoad();
    return;
  }
  // The video may end after this scene has gone; then there is nothing to unlock.
  std::weak_ptr<SceneData> alive = scene_.data();
  ctx_.hub.ads.ShowReward(
      [this, alive, returnNo] {
        // The weak pointer is the callback's own copy, so it can be tested before anything is
        // reached through this.
        if (!alive.expired()) ReturnReward(returnNo);
      },
      nullptr);
}

void HintManager::TapViweHintBtn() { Unlock(1); }
void HintManager::TapViweAnswerBtn() { Unlock(2); }

void HintManager::TapHintCanselBtn() {
  hintPanel.Hide();
  ctx_.audio().SoundSE("SYSTEM", 3);
}

void HintManager::OpenCantLoad() {
  errorText.SetText(ctx_.resources().Text("cant_load"));
  errorPanel.Show();
}

}  // namespace slip
