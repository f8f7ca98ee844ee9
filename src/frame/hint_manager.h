// The hint panel of every stage scene: a hint and the full answer, each unlocked by one
// rewarded video, the answer only after the hint (but in the chains of stages 24 and 54, which
// have answers only). Unlocks are stored and come back on every later visit.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/context.h"

namespace slip {

// One line of the hint texts a stage, fields split at every U+FF1B. Line 0 is never shown.
using HintDatabase = std::vector<std::vector<std::string>>;
HintDatabase ParseHints(std::string_view text);
// Where a scene's hint and answer stand: line and field; no hint in the chains.
struct HintPlace {
  int line = 0;
  std::optional<int> hintField;
  int answerField = 1;
  std::string answerKey;  // the stored unlock of the answer
  std::string eventName;  // the design event of an unlock
};
HintPlace HintPlaceOf(std::string_view sceneName);

// The smallest size a hint or an answer is drawn at: still readable on the narrowest phone.
inline constexpr float kHintTextFloor = 22;
// Sets a text and steps its size down from `size`, no lower than `floor`, until its lines fit
// the height of its box: the longest answers need eleven lines, the shortest one. Returns the
// size it is drawn at.
float FitTextToBox(Scene& scene, Object text, std::string_view s, float size, float floor = kHintTextFloor);

class HintManager final : public Behaviour {
 public:
  HintManager(Scene& scene, GameContext& ctx);
  void Update() override;

  void TapViweHintBtn();
  void TapViweAnswerBtn();
  void TapHintCanselBtn();
  void ReturnReward(int returnNo);  // 1: the hint, 2: the answer
  void OpenCantLoad();

  Object hintPanel, viewHintBtn, viewAnswerBtn, hintLog, answerLog, hintFrameText, hintIndex, answerIndex;
  Object errorPanel, errorText, hintText, answerText, answerLock;
  int thisStageNo = 0;
  int languageNo = 1;
  std::string sceneName;
  HintDatabase hintAnswerDatabase;

 private:
  void Localize();
  void SetUp();
  // The text of a field, or nullopt (logged) when the texts lack it.
  std::optional<std::string> Field(int line, int field);
  void SendAnalytics();
  void Unlock(int returnNo);

  Scene& scene_;
  GameContext& ctx_;
  HintPlace place_;
  bool shown_ = false;
  bool setUp_ = false;
  float hintSize_ = 0, answerSize_ = 0;  // as authored: a fitted text starts from them again
};

}  // namespace slip
