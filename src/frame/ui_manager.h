// The stage frame: everything on screen that is not the stage's own situation. The loading
// panel, the fit to the safe area, the two views and their arrows, menu, notices, the item
// dialog and bar, the clear and out panels, the skip offer and the review prompt.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/context.h"
#include "frame/safe_area.h"

namespace slip {

class DragItemCont;

class UIManager final : public Behaviour {
 public:
  UIManager(Scene& scene, GameContext& ctx);

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // For the stage scripts.
  void StageClear(int resultNo);
  void StageOut(int resultNo);
  void BtnsFalse();
  bool MoveBackground() const { return RightBtnTapped; }
  bool ViewChangeToLeft() const { return LeftBtnTapped; }
  int MoveBackCount_23() const { return countFor23; }
  void OpenDialog(const std::string& itemName);
  // Puts an item straight into the bar, as the dialog's OK does (items a scene starts with).
  void PutInBar(const std::string& itemName);

  // Buttons.
  void TapRightBtn();
  void TapLeftBtn();
  void TapMenuBtn();
  void TapCancelBtn();
  void TapHintBtn();
  void TapHintBtn_inResult();
  void TapErrorOKBtn();
  void TapNextStage();
  void TapRetryBtn();
  void TapOtherStageBtn();
  void TapSkipBtn();
  void TapOneCloseReview();
  void TapOneFunReview();
  void TapOKbtn();

  void SkipStage();
  // Slot i of the bar, 1 to 5 (null if the scene lacks it).
  DragItemCont* Slot(int i);
  std::vector<std::unique_ptr<DragItemCont>> slots;
  // Whether the stage has reached its result; a second result is ignored.
  bool Finished() const { return finished_; }

  const std::string stageName;
  Object background, itemList, blockPanel, dialogPanel, dialog, clearPanel, outPanel;
  Object retryBtn2, retryBtn3, nextStageBtn, hintBtn_inResult, errorPanel, errorText;
  Object safeAreaPanel, outImage, clearImage, rightBtn, leftBtn, menuPanel, hintPanel;
  Object sceneLoadPanel, reviewPanel, itemImage, skipPanel;
  bool RightBtnTapped = false;
  bool LeftBtnTapped = false;
  float moveValue = 0;
  static constexpr int view1 = 1;
  static constexpr int view2 = 2;
  int countFor23 = 0;
  std::string getItemName;
  int cacheItemSpriteNo = 0;

 private:
  void BtnManager(int view);
  void ResizeUI();
  void LoadFinish();
  Sequence OpenBtns(std::string resultName);
  bool TakeResult();
  void Bind();
  void MakeSlots();

  Scene& scene_;
  GameContext& ctx_;
  bool finished_ = false;
  std::optional<SafeAreaFit> fit_;
};

// The drag handler of one item slot.
class DragItemCont {
 public:
  DragItemCont(Scene& scene, GameContext& ctx, Object slot);
  std::optional<std::string> myName;
  std::optional<std::string> receivingObjTag;
  Vec2 startR;

 private:
  void Release();
  Scene& scene_;
  GameContext& ctx_;
  Object slot_;
};

// The stage label and the loading panel's label.
class StageNoManager final : public Behaviour {
 public:
  StageNoManager(Scene& scene, GameContext& ctx);
  int stageNo = 0;
  int languageNo = 1;
  std::string sceneName;

 private:
  void refreshStagename();
  Scene& scene_;
  GameContext& ctx_;
};

// The guide of the first two stages: a pointer and a speech bubble, in five steps.
class TutorialManager final : public Behaviour {
 public:
  TutorialManager(Scene& scene, GameContext& ctx);
  void TutorialStart(int no);
  void TapNavi_OkBtn();
  bool needSwipeGuide = false;
  Object naviPanel, navi, navi_Log, naviText_Text, rightButton, item1, team;

 private:
  void NavigationFix(int no);
  void NaviPosFix(Vec2 pos, Vec2 scale, Vec2 logPos);
  Sequence AddFrame();
  Scene& scene_;
  GameContext& ctx_;
  Vec2 naviPos_, naviScale_{1, 1}, naviLogPos_;
};

}  // namespace slip
