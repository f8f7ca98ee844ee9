// The one analytics adapter: each call of the analytics manager becomes one call of the
// game-analytics service.
#pragma once

#include "services/analytics/analytics.h"
#include "services/outside.h"

namespace slip {

// Translates analytics calls into progression events, design events, dimensions and remote-config
// queries on one service held by reference, which must outlive the adapter. The integer overloads
// first turn the stage number into a name and then take the string overload, so both forms reach
// the service by the same path.
class AnalyticsServiceAdapter final : public AnalyticsSDKAdapter {
 public:
  explicit AnalyticsServiceAdapter(GameAnalyticsService& s) : s_(s) {}
  void StartEvent(int n) override { StartEvent(Lower(n)); }
  void FailedEvent(int n) override { FailedEvent(Lower(n)); }
  void CompleteEvent(int n) override { CompleteEvent(Lower(n)); }
  void DesignEvent(const std::string& name) override { s_.DesignEvent(name); }
  void StartEvent(const std::string& name) override { s_.ProgressionEvent(Progress::Start, name); }
  void FailedEvent(const std::string& name) override { s_.ProgressionEvent(Progress::Fail, name); }
  void CompleteEvent(const std::string& name) override { s_.ProgressionEvent(Progress::Complete, name); }
  void SetCustomDimension01(const std::string& v) override { s_.SetCustomDimension(1, v); }
  void SetCustomDimension02(const std::string& v) override { s_.SetCustomDimension(2, v); }
  void SetCustomDimension03(const std::string& v) override { s_.SetCustomDimension(3, v); }
  std::optional<std::string> GetRemoteConfigsValueAsString(const std::string& key,
                                                           const std::optional<std::string>& fallback) override {
    auto v = s_.RemoteConfig(key);
    // The service is asked by key alone, so the fallback is applied here; it may itself be empty.
    return v ? v : fallback;
  }
  bool IsRemoteConfigsReady() override { return s_.RemoteConfigReady(); }
  std::optional<std::string> GetRemoteConfigsContentAsString() override { return s_.RemoteConfigContent(); }

 private:
  // The number is not padded: 7 gives "stage7" and 12 gives "stage12".
  static std::string Lower(int n) { return "stage" + std::to_string(n); }
  GameAnalyticsService& s_;
};

}  // namespace slip
