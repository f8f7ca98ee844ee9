// The four ad units (banner, MRec, interstitial with its paced form, rewarded video) and the
// adapter that holds them. Each unit talks to the ad-mediation service for one unit identifier,
// reports its ad events to game analytics and every paid impression to token attribution.
#pragma once

#include <memory>
#include <string>

#include "services/ads/mobile_ads.h"
#include "services/outside.h"

namespace slip {

// What every unit leans on. The analytics and attribution services may be absent.
struct AdUnitDeps {
  AdMediationService& ads;
  ServiceClock& clock;
  Signal<bool>& applicationPause;  // true going to the background, false coming back
  GameAnalyticsService* analytics = nullptr;
  TokenAttributionService* attribution = nullptr;
  std::string sdkName = "mediation";  // the ad SDK's name in analytics ad events
};

class AdUnit {
 public:
  explicit AdUnit(AdUnitDeps d) : d_(std::move(d)) {}
  virtual ~AdUnit() = default;
  const std::string& id() const { return adID_; }
  std::string adPlacement;

 protected:
  void ReportRevenue(const Impression& info);
  void Ad(AdAction action, AdType type, std::optional<NoAdReason> reason = {}, std::optional<double> duration = {});
  // The ad timer of the ad on show stops while the app is in the background.
  void PauseTimerWithTheApp();
  AdUnitDeps d_;
  std::string adID_;
  std::string placementID_;  // of the ad on show; empty when none is
};

class BannerUnit final : public AdUnit {
 public:
  BannerUnit(AdUnitDeps d, std::string position);
  void Initialize(const std::string& iOSID, const std::string& androidID);
  void Show();
  void Hide();
  static NoAdReason ReasonOf(int errorCode);

 private:
  std::string position_;
};

class MRecUnit final : public AdUnit {
 public:
  MRecUnit(AdUnitDeps d, std::string position);
  void Initialize(const std::string& iOSID, const std::string& androidID);
  void Show();
  void Hide();

 private:
  std::string position_;
};

class InterUnit : public AdUnit {
 public:
  explicit InterUnit(AdUnitDeps d);
  virtual void Initialize(const std::string& iOSID, const std::string& androidID);
  virtual void Show(Action closeAction);
  virtual bool Ready();

 protected:
  std::vector<Action> interClose_;

 private:
  void RunClose();
};

// Refuses to show again until `interval` seconds after the last one closed or failed.
class IntervalInterUnit final : public InterUnit {
 public:
  IntervalInterUnit(AdUnitDeps d, int interval, bool waitStart);
  void Initialize(const std::string& iOSID, const std::string& androidID) override;
  void Show(Action closeAction) override;
  bool Ready() override;
  void ResetInterval();
  void SetTime(int time) {
    interval_ = time;
    ResetInterval();
  }
  bool InInterval() const { return isInterval_; }

 private:
  void WaitInterval(std::shared_ptr<bool> cancelled);
  int interval_;
  bool isWaitStart_;
  bool isInterval_ = false;
  std::shared_ptr<bool> cancellation_;
};

class RewardUnit final : public AdUnit {
 public:
  explicit RewardUnit(AdUnitDeps d);
  void Initialize(const std::string& iOSID, const std::string& androidID);
  void Show(Action rewardAction, Action closeAction);
  bool Ready();

 private:
  Action rewardClose_, rewardReceive_;
};

struct AdUnitIds {
  std::string inter, banner, reward, mrec;
};

// The one ad adapter: forwards each call to its unit; a missing unit makes the call do nothing.
class MediationAdsAdapter final : public MobileAdsSDKAdapter {
 public:
  AdUnitIds android, iOS;
  std::unique_ptr<InterUnit> interAd;
  std::unique_ptr<RewardUnit> rewardAd;
  std::unique_ptr<BannerUnit> bannerAd;
  std::unique_ptr<MRecUnit> mRecAd;

  void Initialize() override;
  void HideBanner() override {
    if (bannerAd) bannerAd->Hide();
  }
  void ShowBanner() override {
    if (bannerAd) bannerAd->Show();
  }
  void ShowMRec() override {
    if (mRecAd) mRecAd->Show();
  }
  void HideMRec() override {
    if (mRecAd) mRecAd->Hide();
  }
  void ShowInter(Action close) override {
    if (interAd) interAd->Show(std::move(close));
  }
  void ShowReward(Action reward, Action close) override {
    if (rewardAd) rewardAd->Show(std::move(reward), std::move(close));
  }
  bool IsReadyReward() override { return rewardAd && rewardAd->Ready(); }
  bool IsReadyInter() override { return interAd && interAd->Ready(); }
  void ResetInterval() override {
    if (auto* paced = dynamic_cast<IntervalInterUnit*>(interAd.get())) paced->ResetInterval();
  }
};

}  // namespace slip
