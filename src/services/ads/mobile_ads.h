// The ad manager and the ad façade. Scenes show and hide ads through the façade; the manager
// forwards to whichever adapter was bound at boot. Before binding every call does nothing and
// both readiness questions answer false.
#pragma once

#include <functional>
#include <memory>

namespace slip {

using Action = std::function<void()>;

class MobileAdsSDKAdapter {
 public:
  virtual ~MobileAdsSDKAdapter() = default;
  virtual void Initialize() = 0;
  virtual void HideBanner() = 0;
  virtual void ShowBanner() = 0;
  virtual void ShowMRec() = 0;
  virtual void HideMRec() = 0;
  virtual void ShowInter(Action closeAction) = 0;
  virtual void ShowReward(Action rewardAction, Action closeAction) = 0;
  virtual bool IsReadyReward() = 0;
  virtual bool IsReadyInter() = 0;
  virtual void ResetInterval() = 0;
};

class MobileAdsManager {
 public:
  // Binds an adapter: initialises it first, then replaces every bound call.
  void SetAction(MobileAdsSDKAdapter& adapter);
  void HideBanner() { Call(onHideBanner_); }
  void ShowBanner() { Call(onShowBanner_); }
  void ShowMRec() { Call(onShowMRec_); }
  void HideMRec() { Call(onHideMRec_); }
  void ResetInterval() { Call(resetInterval_); }
  void ShowInter(Action close) {
    if (onShowInter_) onShowInter_(std::move(close));
  }
  void ShowReward(Action reward, Action close) {
    if (onShowReward_) onShowReward_(std::move(reward), std::move(close));
  }
  bool IsReadyReward() const { return isReadyReward_ && isReadyReward_(); }
  bool IsReadyInter() const { return isReadyInter_ && isReadyInter_(); }

 private:
  static void Call(const Action& a) {
    if (a) a();
  }
  Action onHideBanner_, onShowBanner_, onShowMRec_, onHideMRec_, resetInterval_;
  std::function<void(Action)> onShowInter_;
  std::function<void(Action, Action)> onShowReward_;
  std::function<bool()> isReadyReward_, isReadyInter_;
};

// What the game's scenes call.
class MobileAdsManagerAdapter {
 public:
  explicit MobileAdsManagerAdapter(MobileAdsManager& m) : m_(m) {}
  void ShowBanner() { m_.ShowBanner(); }
  void HideBanner() { m_.HideBanner(); }
  void ShowMRec() { m_.ShowMRec(); }
  void HideMRec() { m_.HideMRec(); }
  void ShowInter(Action close) { m_.ShowInter(std::move(close)); }
  void ShowReward(Action reward, Action close) { m_.ShowReward(std::move(reward), std::move(close)); }
  bool IsReadyInter() const { return m_.IsReadyInter(); }
  bool IsReadyReward() const { return m_.IsReadyReward(); }

 private:
  MobileAdsManager& m_;
};

}  // namespace slip
