// The services that stand in for outside ones on this device: events go to the trace (and,
// later, to a local file), nothing leaves the device.
#pragma once

#include "services/ads/mobile_ads.h"
#include "services/analytics/analytics.h"

namespace slip {

class Runtime;

class LocalAnalyticsAdapter final : public AnalyticsSDKAdapter {
 public:
  explicit LocalAnalyticsAdapter(Runtime& rt) : rt_(rt) {}
  void StartEvent(int stageNo) override { StartEvent("stage" + std::to_string(stageNo)); }
  void FailedEvent(int stageNo) override { FailedEvent("stage" + std::to_string(stageNo)); }
  void CompleteEvent(int stageNo) override { CompleteEvent("stage" + std::to_string(stageNo)); }
  void DesignEvent(const std::string& name) override { Event("design", name); }
  void StartEvent(const std::string& name) override { Event("start", name); }
  void FailedEvent(const std::string& name) override { Event("fail", name); }
  void CompleteEvent(const std::string& name) override { Event("complete", name); }
  std::optional<std::string> GetRemoteConfigsValueAsString(const std::string&,
                                                           const std::optional<std::string>& fallback) override {
    return fallback;
  }
  bool IsRemoteConfigsReady() override { return false; }
  std::optional<std::string> GetRemoteConfigsContentAsString() override { return std::nullopt; }

 private:
  void Event(const char* kind, const std::string& name);
  Runtime& rt_;
};

class LocalAttribution final : public AttributionSink {
 public:
  explicit LocalAttribution(Runtime& rt) : rt_(rt) {}
  void TrackToken(std::string_view token) override;
  void TrackEvent(std::string_view name) override;

 private:
  Runtime& rt_;
};

// House ads. Until their pictures are loaded none is ready, so the frame offers no video and
// the result panels show none.
class HouseAdsAdapter final : public MobileAdsSDKAdapter {
 public:
  explicit HouseAdsAdapter(Runtime& rt) : rt_(rt) {}
  void Initialize() override {}
  void HideBanner() override { Set(banner_, false, "banner"); }
  void ShowBanner() override { Set(banner_, true, "banner"); }
  void ShowMRec() override { Set(mrec_, true, "mrec"); }
  void HideMRec() override { Set(mrec_, false, "mrec"); }
  void ShowInter(Action) override {}
  void ShowReward(Action, Action) override {}
  bool IsReadyReward() override { return false; }
  bool IsReadyInter() override { return false; }
  void ResetInterval() override {}
  bool BannerShown() const { return banner_; }
  bool MRecShown() const { return mrec_; }

 private:
  void Set(bool& flag, bool on, const char* kind);
  Runtime& rt_;
  bool banner_ = false;
  bool mrec_ = false;
};

}  // namespace slip
