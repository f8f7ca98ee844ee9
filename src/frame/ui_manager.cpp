/*
 * Runs everything around a stage's own play: views, panels, ads, results, the item bar, the stage
 * label and the tutorial. Stage scripts report a result or hand over an item, and the first result
 * decides which panel and buttons appear. Arrow taps just set flags, which the fixed step turns
 * into a timed slide that scripts can watch. An item goes from the dialog into the first free
 * slot, and a drop on a target asks the stage whether it is used up. The bar has to be found
 * before its slots are built, and the safe-area fit exists only from Start on.
 */
#include "frame/ui_manager.h"

#include <algorithm>

#include "frame/item_table.h"

namespace slip {

namespace {
bool ChainScene(std::string_view s) { return InChain24(s) || InChain54(s); }
}  // namespace

UIManager::UIManager(Scene& scene, GameContext& ctx) : stageName(scene.Name()), scene_(scene), ctx_(ctx) {
  dialogPanel = scene.Find("DialogPanel");
  dialog = scene.Find("Dialog");
  itemImage = scene.Find("itemImage");
  clearPanel = scene.Find("ClearPanel");
  outPanel = scene.Find("OutPanel");
  retryBtn2 = scene.Find("RetryBtn2");
  retryBtn3 = scene.Find("RetryBtn3");
  nextStageBtn = scene.Find("NextStageBtn");
  hintBtn_inResult = scene.Find("HintBtn_inResult");
  errorPanel = scene.Find("ErrorPanel");
  errorText = scene.Find("errorText");
  safeAreaPanel = scene.Find("SafeArea");
  outImage = scene.Find("outImage");
  clearImage = scene.Find("clearImage");
  rightBtn = scene.Find("RightBtn");
  leftBtn = scene.Find("LeftBtn");
  blockPanel = scene.Find("BlockPanel");
  menuPanel = scene.Find("MenuPanel");
  hintPanel = scene.Find("HintPanel");
  sceneLoadPanel = scene.Find("SceneLoadPanel");
  reviewPanel = scene.Find("ReviewPanel");
  skipPanel = scene.Find("SkipPanel");
  itemList = scene.Find("Itemlist");
  Bind();
  // Looks the slots up under itemList, so it has to follow the lookups above.
  MakeSlots();
}

void UIManager::Bind() {
  auto bind = [this](const char* name, void (UIManager::*f)()) {
    scene_.Bind(name, [this, f](const Arg&) { (this->*f)(); });
  };
  bind("TapRightBtn", &UIManager::TapRightBtn);
  bind("TapLeftBtn", &UIManager::TapLeftBtn);
  bind("TapMenuBtn", &UIManager::TapMenuBtn);
  bind("TapCancelBtn", &UIManager::TapCancelBtn);
  bind("TapHintBtn", &UIManager::TapHintBtn);
  bind("TapHintBtn_inResult", &UIManager::TapHintBtn_inResult);
  bind("TapErrorOKBtn", &UIManager::TapErrorOKBtn);
  bind("TapNextStage", &UIManager::TapNextStage);
  bind("TapRetryBtn", &UIManager::TapRetryBtn);
  bind("TapOtherStageBtn", &UIManager::TapOtherStageBtn);
  bind("TapSkipBtn", &UIManager::TapSkipBtn);
  bind("TapOneCloseReview", &UIManager::TapOneCloseReview);
  bind("TapOneFunReview", &UIManager::TapOneFunReview);
  bind("TapOKbtn", &UIManager::TapOKbtn);
  scene_.Bind("TapMenuSkip", [this](const Arg&) {
    skipPanel.Show();
    ctx_.audio().SoundSE("SYSTEM", 0);
  });
  scene_.Bind("TapSkipNo", [this](const Arg&) {
    skipPanel.Hide();
    ctx_.audio().SoundSE("SYSTEM", 3);
  });
}

void UIManager::Start() {
  if (!ChainScene(stageName)) {
    sceneLoadPanel.Show();
    ctx_.audio().SoundSE("SYSTEM", 2);
  }
  background = scene_.Find("Background");
  itemList = scene_.Find("Itemlist");
  safeAreaPanel.Show();
  BtnManager(view1);
  scene_.After(Seconds(1), [this] { LoadFinish(); });
  // The last stage has nothing to skip to.
  if (stageName == "Stage" + std::to_string(kLastStage)) scene_.Find("MenuSkip").Hide();
  // Built once, because the fit records the anchored objects' heights as it finds them; building
  // it again after a fit would take the shifted heights as the starting point.
  fit_.emplace(scene_);
  ResizeUI();
}

void UIManager::LoadFinish() { sceneLoadPanel.Hide(); }

void UIManager::Update() {
  // Fit returns true just when the screen has changed, so the bar is not placed again on every
  // frame.
  if (fit_ && fit_->Fit()) ResizeUI();
}

// The bar at the bottom keeps 190 units above the fitted panel's lower edge.
void UIManager::ResizeUI() {
  if (!fit_) return;
  // Gives PanelHeight its first fitted value when called from Start; after Update has fitted the
  // same screen it returns at once.
  fit_->Fit();
  if (itemList) {
    // Counted from the panel's middle: a height of 1280 puts the bar at -450, a height of 1400 at
    // -510.
    itemList.SetY(-fit_->PanelHeight() / 2 + 190);
    itemList.Reparent(safeAreaPanel, 1);
  }
}

// Shows just the arrow that leads to the other view. A number other than view1 and view2 leaves
// both arrows as they are.
void UIManager::BtnManager(int view) {
  if (view == view1) {
    rightBtn.Show();
    leftBtn.Hide();
  } else if (view == view2) {
    rightBtn.Hide();
    leftBtn.Show();
  }
}

void UIManager::TapRightBtn() { RightBtnTapped = true; }

void UIManager::TapLeftBtn() {
  LeftBtnTapped = true;
  // Counts left taps up to 2 and stays there, so a script can tell none, one, and two or more
  // apart.
  if (countFor23 <= 1) ++countFor23;
}

// A tap's flag lasts eleven steps: ten raise moveValue from 0 to 10 while the slide is requested
// and the block panel is up, and the eleventh lifts the block and clears the flags. MoveBackground
// and ViewChangeToLeft therefore stay true for a short while, not for a single step. If both flags
// are set, the right one wins and the left tap is dropped with it.
void UIManager::FixedUpdate() {
  if (RightBtnTapped && moveValue < 10) {
    background.MoveXTo(-360, Seconds(0.7), Ease::OutQuint);
    moveValue += 1;
    blockPanel.Show();
    BtnManager(view2);
  } else if (LeftBtnTapped && moveValue < 10) {
    background.MoveXTo(360, Seconds(0.7), Ease::OutQuint);
    moveValue += 1;
    blockPanel.Show();
    BtnManager(view1);
  } else if (moveValue >= 10) {
    blockPanel.Hide();
    RightBtnTapped = false;
    LeftBtnTapped = false;
    moveValue = 0;
  }
}

void UIManager::BtnsFalse() {
  rightBtn.Hide();
  leftBtn.Hide();
}

void UIManager::TapMenuBtn() {
  menuPanel.Show();
  ctx_.audio().SoundSE("SYSTEM", 0);
}
void UIManager::TapCancelBtn() {
  menuPanel.Hide();
  ctx_.audio().SoundSE("SYSTEM", 3);
}
void UIManager::TapHintBtn() {
  hintPanel.Show();
  ctx_.audio().SoundSE("SYSTEM", 0);
}
void UIManager::TapHintBtn_inResult() {
  hintPanel.Show();
  ctx_.audio().SoundSE("SYSTEM", 0);
}
void UIManager::TapErrorOKBtn() {
  errorPanel.Hide();
  ctx_.audio().SoundSE("SYSTEM", 0);
}
void UIManager::TapOneCloseReview() { reviewPanel.Hide(); }
void UIManager::TapOneFunReview() {
  reviewPanel.Hide();
  ReviewService& review = ctx_.hub.review;
  // Launches the prompt only when the request reports no error; otherwise nothing more happens.
  // The callback holds the service and not this manager.
  review.RequestReviewFlow([&review](std::optional<std::string> error) {
    if (!error) review.LaunchReviewFlow();
  });
}

// Tests and sets the flag in one call, so whichever of StageClear and StageOut comes first shuts
// out the other as well as a repeat of itself.
bool UIManager::TakeResult() {
  if (finished_) return false;
  finished_ = true;
  return true;
}

void UIManager::StageClear(int resultNo) {
  if (!TakeResult()) return;
  ctx_.hub.ads.HideBanner();
  // The first clear of Stage1 brings up the review panel instead. This test must run before
  // OpenBtns, which makes the same test and then stores the key.
  if (!(stageName == "Stage1" && !ctx_.rt.Has(keys::kWatchReview))) ctx_.hub.ads.ShowMRec();
  blockPanel.Hide();
  clearPanel.Show();
  clearImage.SetPicture(ResourcesManager::StageClear(resultNo));
  ctx_.rt.Trace("clear", std::to_string(resultNo));
  ctx_.rt.SetString(keys::kState, "Succeed");
  scene_.Start(OpenBtns("CL"));
}

void UIManager::StageOut(int resultNo) {
  if (!TakeResult()) return;
  // In these scenes an out leaves the banner as it is. "Stage24c" is not among them, so an out
  // there switches to the larger ad.
  if (stageName != "Stage24a" && stageName != "Stage24b" && !InChain54(stageName)) {
    ctx_.hub.ads.HideBanner();
    ctx_.hub.ads.ShowMRec();
  }
  blockPanel.Hide();
  outPanel.Show();
  outImage.SetPicture(ResourcesManager::StageOut(resultNo));
  ctx_.rt.Trace("out", std::to_string(resultNo));
  ctx_.rt.SetString(keys::kState, "Failed");
  scene_.Start(OpenBtns("GO"));
}

// Takes the name by value, so the coroutine keeps its own copy after the caller has returned. A
// clear shows both of its buttons after one second; an out offers the hint at once and the retry a
// second later.
Sequence UIManager::OpenBtns(std::string resultName) {
  if (stageName != "Stage1" && ctx_.hub.ads.IsReadyInter()) ctx_.hub.ads.ShowInter(nullptr);
  if (resultName == "CL") {
    if (stageName == "Stage1" && !ctx_.rt.Has(keys::kWatchReview)) {
      reviewPanel.Show();
      ctx_.rt.SetInt(keys::kWatchReview, 1);
    }
    co_await Wait(Seconds(1));
    retryBtn2.Show();
    nextStageBtn.Show();
  } else if (resultName == "GO") {
    hintBtn_inResult.Show();
    co_await Wait(Seconds(1));
    retryBtn3.Show();
  }
}

void UIManager::TapNextStage() {
  ctx_.hub.ads.ShowBanner();
  ctx_.hub.ads.HideMRec();
  if (ctx_.rt.isRand)
    ctx_.rt.LoadScene("Stage" + std::to_string(RandomStage(ctx_.rt)));
  else
    ctx_.rt.LoadScene(SceneForStage(StageNoFromScene(stageName) + 1));
}

void UIManager::SkipStage() {
  int n = StageNoFromScene(stageName);
  // A skip counts as a clear, but the completion event is sent only when RaiseClear returns true.
  // Both come before TapNextStage, which leaves the scene.
  if (RaiseClear(ctx_.rt, n)) ctx_.hub.analytics.CompleteEvent("Stage" + std::to_string(n));
  TapNextStage();
}

void UIManager::TapSkipBtn() {
  if (!ctx_.hub.ads.IsReadyReward()) {
    // The hint panel shares this notice and may have left its offline text in it.
    errorText.SetText(ctx_.resources().Text("cant_load"));
    errorPanel.Show();
    return;
  }
  // The video may end after this scene has gone; the handles then do nothing.
  std::weak_ptr<SceneData> alive = scene_.data();
  // Copied into the second callback so that hiding the panel needs no access to this; the reward
  // callback does need it and tests alive first.
  Object panel = scene_.Find("SkipPanel");
  ctx_.hub.ads.ShowReward(
      [this, alive] {
        if (!alive.expired()) SkipStage();
      },
      [panel]() mutable { panel.Hide(); });
}

void UIManager::TapRetryBtn() {
  if (ChainScene(stageName)) {
    // A chain may restart at a scene other than the current one, which RetryScene decides. Both
    // chains ask for the same "st24" music, unless the sound is paused.
    ctx_.rt.LoadScene(RetryScene(stageName));
    if (!ctx_.audio().pause) ctx_.audio().ChangeBGM("st24");
    return;
  }
  ctx_.rt.LoadScene(stageName);
  ctx_.hub.ads.HideMRec();
  ctx_.hub.ads.ShowBanner();
}

void UIManager::TapOtherStageBtn() {
  ctx_.hub.ads.HideMRec();
  ctx_.hub.ads.ShowBanner();
  ctx_.audio().SoundSE("SYSTEM", 0);
  if ((ChainScene(stageName) || stageName == "Stage100") && !ctx_.audio().pause) ctx_.audio().ChangeBGM("normal");
  ctx_.rt.LoadScene("StageSelect");
}

void UIManager::OpenDialog(const std::string& itemName) {
  auto no = ItemNumber(itemName);
  // Checked before anything changes, so an unknown name leaves the dialog closed and the
  // remembered item untouched.
  if (!no) {
    ctx_.rt.Error("no item '" + itemName + "' in the item table (scene " + stageName + ")");
    return;
  }
  dialog.SetScale(0).ScaleTo({1, 1}, Seconds(0.5), Ease::OutExpo);
  // Remembered for TapOKbtn: the item enters the bar when the dialog is confirmed, not when it
  // opens.
  getItemName = itemName;
  cacheItemSpriteNo = *no;
  dialogPanel.Show();
  itemImage.SetPicture(ResourcesManager::ItemPicture(ItemName(*no)));
  ctx_.rt.Trace("item", itemName);
  ctx_.audio().SoundSE("SYSTEM", 1);
}

void UIManager::TapOKbtn() {
  dialogPanel.Hide();
  PutInBar(getItemName);
  ctx_.audio().SoundSE("SYSTEM", 0);
}

void UIManager::PutInBar(const std::string& itemName) {
  if (!ItemNumber(itemName)) {
    ctx_.rt.Error("no item '" + itemName + "' in the item table (scene " + stageName + ")");
    return;
  }
  for (int i = 1; i <= 5; ++i) {
    Object slot = itemList.Child("Item" + std::to_string(i));
    // A slot's visibility is what marks it as taken. With Item1 and Item3 shown, the next item
    // goes into Item2, so a used item's place is filled again first.
    if (!slot || slot.Shown()) continue;
    slot.SetPicture(ResourcesManager::ItemPicture(itemName));
    slot.Show();
    if (auto* d = Slot(i)) d->myName = itemName;
    return;
  }
  // A full bar keeps what it has: the new item is not kept.
}

// Slots count from 1 and the vector from 0: Slot(1) is slots[0], while Slot(0) and Slot(6) give
// null.
DragItemCont* UIManager::Slot(int i) {
  return i >= 1 && i <= static_cast<int>(slots.size()) ? slots[i - 1].get() : nullptr;
}

void UIManager::MakeSlots() {
  for (int i = 1; i <= 5; ++i) {
    Object slot = itemList.Child("Item" + std::to_string(i));
    if (!slot) {
      ctx_.rt.Error("the item bar has no slot Item" + std::to_string(i));
      // The empty entry keeps the numbering: without Item2, Item3 still sits at slots[2].
      slots.push_back(nullptr);
      continue;
    }
    slots.push_back(std::make_unique<DragItemCont>(scene_, ctx_, slot));
  }
}

// ---------------------------------------------------------------- DragItemCont

DragItemCont::DragItemCont(Scene& scene, GameContext& ctx, Object slot) : scene_(scene), ctx_(ctx), slot_(slot) {
  // These handlers capture this, so the object must keep its address. It does, as UIManager holds
  // each one through a unique_ptr even while its vector grows.
  DragHandler h;
  h.begin = [this] { startR = slot_.Pos(); };
  h.move = [this](Vec2 world) { slot_.SetWorldPos(world); };
  h.enter = [this](const std::string& tag) { receivingObjTag = tag; };
  // Clears the tag only if it is still the current one: when targets overlap, entering B may come
  // before leaving A, and B must then remain.
  h.leave = [this](const std::string& tag) {
    if (receivingObjTag == tag) receivingObjTag.reset();
  };
  h.release = [this] { Release(); };
  h.cancel = [this] {
    receivingObjTag.reset();
    slot_.SetPos(startR);
  };
  scene.SetDragHandler(slot, std::move(h));
}

void DragItemCont::Release() {
  if (!receivingObjTag) {
    slot_.SetPos(startR);
    return;
  }
  bool used = false;
  // Without a stage manager the drop counts as refused, and the item stays in the bar.
  if (auto* stage = scene_.FindBehaviour<IStageManager>()) {
    std::string tag = *receivingObjTag;
    used = stage->Swipe(myName, tag);
    ctx_.rt.Trace("drop", myName.value_or("-") + " " + tag + (used ? " used" : " refused"));
  }
  if (used) {
    slot_.Hide();
    myName.reset();
  }
  receivingObjTag.reset();
  // Needed after a used item too: the hidden slot will show the next item and has to be back in
  // its place by then.
  slot_.SetPos(startR);
}

// ---------------------------------------------------------------- StageNoManager

StageNoManager::StageNoManager(Scene& scene, GameContext& ctx) : scene_(scene), ctx_(ctx) {
  languageNo = ctx.resources().languageNo;
  sceneName = scene.Name();
  stageNo = StageNoFromScene(sceneName);
  // Comes last because the label is built from the stage number and scene name set above.
  refreshStagename();
}

void StageNoManager::refreshStagename() {
  const auto& res = ctx_.resources();
  std::string prefix = res.Text("stage_prefix");
  std::string label = prefix + std::to_string(stageNo);
  // Stage24a has its own text on the loading panel, while the label inside the stage still shows
  // the number.
  scene_.Find("loadStageNo").SetText(sceneName == "Stage24a" ? res.Text("chain_loading") : label);
  scene_.Find("inStageNo").SetText(label);
}

// ---------------------------------------------------------------- TutorialManager

TutorialManager::TutorialManager(Scene& scene, GameContext& ctx) : scene_(scene), ctx_(ctx) {
  naviPanel = scene.Find("NaviPanel");
  navi = scene.Find("navi");
  navi_Log = scene.Find("navi_Log");
  naviText_Text = scene.Find("naviText");
  rightButton = scene.Find("RightBtn");
  item1 = scene.Find("Item1");
  team = scene.Find("team");
  scene.Bind("TapNavi_OkBtn", [this](const Arg&) { TapNavi_OkBtn(); });
}

void TutorialManager::TutorialStart(int no) {
  naviPanel.Show();
  NavigationFix(no);
}

void TutorialManager::NavigationFix(int no) {
  const auto& res = ctx_.resources();
  auto text = [&](int k) { naviText_Text.SetText(res.Text("tutorial" + std::to_string(k))); };
  switch (no) {
    case 1: {
      Vec2 r = rightButton.Pos();
      // Follows the arrow wherever the layout puts it: an arrow at (300, 0) gives a pointer at
      // (220, -80).
      naviPos_ = {r.x - 80, r.y - 80};
      naviScale_ = {1, 1};
      naviLogPos_ = {0, -118};
      text(1);
      break;
    }
    case 2:
      naviPos_ = {-136, 102};
      naviScale_ = {1, 1};
      naviLogPos_ = {85, -57};
      text(2);
      break;
    case 3:
      naviPos_ = {-139, 112};
      naviScale_ = {1, -1};
      naviLogPos_ = {87, 251};
      text(3);
      break;
    case 4: {
      // The slot's place in the bar, with the bar's own place after the safe-area fit.
      Vec2 i = item1.Pos(), bar = item1.Parent().Pos();
      // A slot at (-200, 0) in a bar at (0, -450) puts the pointer at (-110, -360).
      naviPos_ = {i.x + bar.x + 90, i.y + bar.y + 90};
      naviScale_ = {1, -1};
      naviLogPos_ = {106, -242};
      text(4);
      // Makes the next OK lead on to step 5 instead of closing the guide.
      needSwipeGuide = true;
      break;
    }
    case 5: {
      naviScale_ = {1, -1};
      naviLogPos_ = {58, 187};
      text(5);
      navi_Log.Show();
      // Sets the start of the slide before MoveTo begins. naviPos_ is not changed in this step, so
      // after step 4 the pointer leaves from the item slot and glides to 360 units left of the
      // team.
      NaviPosFix(naviPos_, naviScale_, naviLogPos_);
      Vec2 t = team.Pos();
      navi.MoveTo({t.x - 360, t.y}, Seconds(1));
      return;
    }
    default:
      break;
  }
  NaviPosFix(naviPos_, naviScale_, naviLogPos_);
}

// The pointer is one hand: upright it points up and to the right, turned over it points down
// and to the left, so the same positions reach both the arrow and the item bar.
void TutorialManager::NaviPosFix(Vec2 pos, Vec2 scale, Vec2 logPos) {
  navi.SetPos(pos).SetScale(scale);
  // The sign of the y scale picks the hand, so exactly one of the two is shown.
  bool over = scale.y < 0;
  navi.Child("handUp").SetShown(!over);
  navi.Child("handDown").SetShown(over);
  navi_Log.SetPos(logPos);
}

void TutorialManager::TapNavi_OkBtn() {
  if (!needSwipeGuide) {
    naviPanel.Hide();
    return;
  }
  // Cleared before the sequence starts, so a further OK closes the panel and does not start step 5
  // again.
  needSwipeGuide = false;
  scene_.Start(AddFrame());
}

Sequence TutorialManager::AddFrame() {
  navi_Log.Hide();
  co_await Wait(Seconds(0.5));
  TutorialStart(5);
}

}  // namespace slip
