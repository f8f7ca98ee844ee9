/*
 * Drives banner, MRec, interstitial and rewarded ads through the mediation service and passes
 * their results to analytics, attribution and the caller's actions. Initialize must come first for
 * each unit: it stores the ad identifier that the later calls use and subscribes to the events of
 * the unit's ad kind. Show then only starts an ad, and the rest happens in those event handlers,
 * which reload, time the ad and run the stored close or reward actions. The paced interstitial
 * adds a wait that makes Ready return false until it ends.
 */
#include "services/ads/ad_units.h"

namespace slip {

const char* AdKindName(AdKind k) {
  switch (k) {
    case AdKind::Banner:
      return "banner";
    case AdKind::MRec:
      return "mrec";
    case AdKind::Interstitial:
      return "interstitial";
    case AdKind::Rewarded:
      return "rewarded";
  }
  return "?";
}

namespace {
// Delay before a failed full-screen load is tried again, so that repeated failures do not turn
// into a loop of immediate requests.
constexpr double kReloadDelay = 3;
}

void AdUnit::ReportRevenue(const Impression& info) {
  if (!d_.attribution) return;
  AdRevenueRecord r;
  r.source = d_.attribution->MediationSource();
  r.revenue = info.revenue;
  r.network = info.network;
  r.placement = info.placement;
  r.adUnit = info.adUnit;
  d_.attribution->TrackAdRevenue(r);
}

// Does nothing without analytics. The placement is read from adPlacement at the time of the call,
// so changing that field affects later events only.
void AdUnit::Ad(AdAction action, AdType type, std::optional<NoAdReason> reason, std::optional<double> duration) {
  if (d_.analytics) d_.analytics->AdEvent(action, type, d_.sdkName, adPlacement, reason, duration);
}

// ---- Banner, MRec ----

BannerUnit::BannerUnit(AdUnitDeps d, std::string position) : AdUnit(std::move(d)), position_(std::move(position)) {
  adPlacement = "Banner";
}

NoAdReason BannerUnit::ReasonOf(int code) {
  // The first match wins: no-fill is tested before the offline codes, so -1009 gives Offline and a
  // code outside both groups gives Undefined.
  if (code == kNoFill) return NoAdReason::NoFill;
  if (code == -1000 || code == -1001 || code == -1009) return NoAdReason::Offline;
  return NoAdReason::Undefined;
}

void BannerUnit::Initialize(const std::string&, const std::string& androidID) {
  adID_ = androidID;
  d_.ads.CreateView(AdKind::Banner, adID_, position_);
  auto& e = d_.ads.Events(AdKind::Banner);
  e.loaded.Add(this, [this](const std::string&) { Ad(AdAction::Show, AdType::Banner); });
  e.loadFailed.Add(this,
                   [this](const std::string&, int code) { Ad(AdAction::FailedShow, AdType::Banner, ReasonOf(code)); });
  e.clicked.Add(this, [this](const std::string&, const Impression&) { Ad(AdAction::Clicked, AdType::Banner); });
  e.revenuePaid.Add(this, [this](const std::string&, const Impression& i) { ReportRevenue(i); });
}

void BannerUnit::Show() { d_.ads.ShowView(AdKind::Banner, adID_); }
void BannerUnit::Hide() { d_.ads.HideView(AdKind::Banner, adID_); }

MRecUnit::MRecUnit(AdUnitDeps d, std::string position) : AdUnit(std::move(d)), position_(std::move(position)) {}

void MRecUnit::Initialize(const std::string&, const std::string& androidID) {
  adID_ = androidID;
  d_.ads.CreateView(AdKind::MRec, adID_, position_);
  d_.ads.Events(AdKind::MRec).revenuePaid.Add(this, [this](const std::string&, const Impression& i) {
    ReportRevenue(i);
  });
}

void MRecUnit::Show() { d_.ads.ShowView(AdKind::MRec, adID_); }
void MRecUnit::Hide() { d_.ads.HideView(AdKind::MRec, adID_); }

// ---- Interstitial ----

InterUnit::InterUnit(AdUnitDeps d) : AdUnit(std::move(d)) { adPlacement = "Interstitial"; }

void InterUnit::Initialize(const std::string&, const std::string& androidID) {
  adID_ = androidID;
  auto& e = d_.ads.Events(AdKind::Interstitial);
  // Reads adID_ when it runs, so the identifier has to be set before the first call below. The
  // handlers keep their own copies of this lambda.
  auto load = [this] { d_.ads.Load(AdKind::Interstitial, adID_); };
  e.loadFailed.Add(this, [this, load](const std::string&, int) { d_.clock.After(kReloadDelay, load); });
  e.displayed.Add(this, [this, load](const std::string&, const Impression& i) {
    load();
    // Kept until the ad is hidden, because the timer is started, paused, resumed and stopped under
    // this same name.
    placementID_ = i.placement;
    if (d_.analytics) d_.analytics->StartTimer(placementID_);
  });
  // A failed display also runs the close actions, so a caller waiting for the ad to end still
  // continues.
  e.displayFailed.Add(this, [this, load](const std::string&, const Impression&) {
    RunClose();
    load();
  });
  e.hidden.Add(this, [this, load](const std::string&, const Impression&) {
    RunClose();
    load();
    // The 0 is never reported, since Ad sends nothing when analytics is absent.
    double duration = d_.analytics ? d_.analytics->StopTimer(placementID_) : 0;
    Ad(AdAction::Show, AdType::Interstitial, {}, duration);
    placementID_.clear();
  });
  e.clicked.Add(this, [this](const std::string&, const Impression&) { Ad(AdAction::Clicked, AdType::Interstitial); });
  e.revenuePaid.Add(this, [this](const std::string&, const Impression& i) { ReportRevenue(i); });
  // Comes after the subscriptions, so the outcome of this first load finds its handlers in place.
  load();
  PauseTimerWithTheApp();
}

void AdUnit::PauseTimerWithTheApp() {
  d_.applicationPause.Add(this, [this](bool paused) {
    // An empty placement means no ad is being timed, so there is nothing to pause or resume.
    if (placementID_.empty() || !d_.analytics) return;
    if (paused)
      d_.analytics->PauseTimer(placementID_);
    else
      d_.analytics->ResumeTimer(placementID_);
  });
}

void InterUnit::RunClose() {
  // The list is moved out before any action runs. An action may call Show and push onto
  // interClose_ without disturbing this loop, and what it adds waits for the next close. A second
  // close event finds the list empty, so no action runs twice.
  auto actions = std::move(interClose_);
  interClose_.clear();
  for (auto& a : actions)
    if (a) a();
}

void InterUnit::Show(Action closeAction) {
  interClose_.push_back(std::move(closeAction));
  d_.ads.Show(AdKind::Interstitial, adID_);
}

bool InterUnit::Ready() { return d_.ads.IsReady(AdKind::Interstitial, adID_); }

IntervalInterUnit::IntervalInterUnit(AdUnitDeps d, int interval, bool waitStart)
    : InterUnit(std::move(d)), interval_(interval), isWaitStart_(waitStart) {}

void IntervalInterUnit::Initialize(const std::string& iOSID, const std::string& androidID) {
  // Must exist before WaitInterval, whose callback dereferences the flag it was given.
  cancellation_ = std::make_shared<bool>(false);
  if (isWaitStart_) {
    isInterval_ = true;
    WaitInterval(cancellation_);
  }
  InterUnit::Initialize(iOSID, androidID);
}

void IntervalInterUnit::Show(Action closeAction) {
  // Blocks Ready from the moment of the request, not from the close; the wait that lifts the block
  // is queued as a close action.
  isInterval_ = true;
  // The pause starts before the caller's close action runs.
  interClose_.push_back([this] { WaitInterval(cancellation_); });
  InterUnit::Show(std::move(closeAction));
}

bool IntervalInterUnit::Ready() { return InterUnit::Ready() && !isInterval_; }

// The callback holds the flag of its own wait, so a later ResetInterval can cancel it without
// touching the new one. With an interval of 30, a wait begun at 0 and a reset at 10, the callback
// at 30 sees true and does nothing, and the one at 40 clears isInterval_.
void IntervalInterUnit::WaitInterval(std::shared_ptr<bool> cancelled) {
  d_.clock.After(interval_, [this, cancelled] {
    if (!*cancelled) isInterval_ = false;
  });
}

void IntervalInterUnit::ResetInterval() {
  isInterval_ = true;
  if (cancellation_) *cancellation_ = true;
  cancellation_ = std::make_shared<bool>(false);
  WaitInterval(cancellation_);
}

// ---- Rewarded video ----

RewardUnit::RewardUnit(AdUnitDeps d) : AdUnit(std::move(d)) { adPlacement = "Reward"; }

void RewardUnit::Initialize(const std::string&, const std::string& androidID) {
  adID_ = androidID;
  auto& e = d_.ads.Events(AdKind::Rewarded);
  auto load = [this] { d_.ads.Load(AdKind::Rewarded, adID_); };
  e.loadFailed.Add(this, [this, load](const std::string&, int) { d_.clock.After(kReloadDelay, load); });
  e.displayed.Add(this, [this](const std::string&, const Impression& i) {
    placementID_ = i.placement;
    if (d_.analytics) d_.analytics->StartTimer(placementID_);
  });
  e.displayFailed.Add(this, [load](const std::string&, const Impression&) { load(); });
  e.hidden.Add(this, [this, load](const std::string&, const Impression&) {
    load();
    // The member is emptied before the call, so a close action that calls Show again can store new
    // actions without losing them.
    if (auto close = std::exchange(rewardClose_, nullptr)) close();
    double duration = d_.analytics ? d_.analytics->StopTimer(placementID_) : 0;
    Ad(AdAction::Show, AdType::RewardedVideo, {}, duration);
    placementID_.clear();
  });
  e.rewarded.Add(this, [this](const std::string&, const Impression&) {
    Ad(AdAction::RewardReceived, AdType::RewardedVideo);
    // Taking the action out lets it run at most once for each Show.
    if (auto reward = std::exchange(rewardReceive_, nullptr)) reward();
  });
  e.revenuePaid.Add(this, [this](const std::string&, const Impression& i) { ReportRevenue(i); });
  load();
  PauseTimerWithTheApp();
}

void RewardUnit::Show(Action rewardAction, Action closeAction) {
  rewardClose_ = std::move(closeAction);
  rewardReceive_ = std::move(rewardAction);
  d_.ads.Show(AdKind::Rewarded, adID_);
}

bool RewardUnit::Ready() { return d_.ads.IsReady(AdKind::Rewarded, adID_); }

void MediationAdsAdapter::Initialize() {
  // A unit left null is skipped. The call is virtual, so a paced interstitial sets up its wait
  // before the common subscriptions and first load.
  if (interAd) interAd->Initialize(iOS.inter, android.inter);
  if (rewardAd) rewardAd->Initialize(iOS.reward, android.reward);
  if (bannerAd) bannerAd->Initialize(iOS.banner, android.banner);
  if (mRecAd) mRecAd->Initialize(iOS.mrec, android.mrec);
}

}  // namespace slip
