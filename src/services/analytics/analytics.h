// The analytics manager fans every event out to each bound adapter, in binding order; the
// façade is what scenes call. Its complete event also reports the revenue total and, for the
// first completions that the attribution set-up counts, a stage token.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace slip {

class Runtime;

class AnalyticsSDKAdapter {
 public:
  virtual ~AnalyticsSDKAdapter() = default;
  virtual void StartEvent(int stageNo) = 0;
  virtual void FailedEvent(int stageNo) = 0;
  virtual void CompleteEvent(int stageNo) = 0;
  virtual void DesignEvent(const std::string& name) = 0;
  virtual void StartEvent(const std::string& name) = 0;
  virtual void FailedEvent(const std::string& name) = 0;
  virtual void CompleteEvent(const std::string& name) = 0;
  virtual void SetCustomDimension01(const std::string&) {}
  virtual void SetCustomDimension02(const std::string&) {}
  virtual void SetCustomDimension03(const std::string&) {}
  virtual std::optional<std::string> GetRemoteConfigsValueAsString(const std::string& key,
                                                                   const std::optional<std::string>& fallback) = 0;
  virtual bool IsRemoteConfigsReady() = 0;
  virtual std::optional<std::string> GetRemoteConfigsContentAsString() = 0;
};

// Event tracking by token and by name, and ad revenue, of the attribution services.
class AttributionSink {
 public:
  virtual ~AttributionSink() = default;
  virtual void TrackToken(std::string_view token) = 0;
  virtual void TrackEvent(std::string_view name) = 0;
};

class AnalyticsManager {
 public:
  void SetAction(AnalyticsSDKAdapter& adapter) { adapters_.push_back(&adapter); }
  void DesignEvent(const std::string& n) {
    Each([&](auto* a) { a->DesignEvent(n); });
  }
  void StartEvent(const std::string& n) {
    Each([&](auto* a) { a->StartEvent(n); });
  }
  void FailedEvent(const std::string& n) {
    Each([&](auto* a) { a->FailedEvent(n); });
  }
  void CompleteEvent(const std::string& n) {
    Each([&](auto* a) { a->CompleteEvent(n); });
  }
  void StartEvent(int n) {
    Each([&](auto* a) { a->StartEvent(n); });
  }
  void FailedEvent(int n) {
    Each([&](auto* a) { a->FailedEvent(n); });
  }
  void CompleteEvent(int n) {
    Each([&](auto* a) { a->CompleteEvent(n); });
  }
  // Every adapter is asked; the last one bound answers.
  std::optional<std::string> GetRemoteConfigsValueAsString(const std::string& key,
                                                           const std::optional<std::string>& fallback = {});
  bool IsRemoteConfigsReady();
  std::optional<std::string> GetRemoteConfigsContentAsString();

 private:
  template <class F>
  void Each(F f) {
    for (auto* a : adapters_) f(a);
  }
  std::vector<AnalyticsSDKAdapter*> adapters_;
};

// The running total of ad revenue, in the settings store, and its report at each completion.
class RevenueTracker {
 public:
  static constexpr std::string_view kRevenueKey = "Key_SavedRevenue";
  RevenueTracker(Runtime& rt, AnalyticsManager& analytics) : rt_(rt), analytics_(analytics) {}
  void SaveRevenue(double revenue);
  void SendRevenue(const std::string& stageName);
  // The design event's name for a total; the total is written with a full stop in every locale.
  static std::string EventName(const std::string& stageName, double total);
  AttributionSink* attribution = nullptr;

 private:
  Runtime& rt_;
  AnalyticsManager& analytics_;
};

class AnalyticsManagerAdapter {
 public:
  AnalyticsManagerAdapter(AnalyticsManager& m, RevenueTracker& revenue) : m_(m), revenue_(revenue) {}
  void DesignEvent(const std::string& n) { m_.DesignEvent(n); }
  void StartEvent(const std::string& n) { m_.StartEvent(n); }
  void FailedEvent(const std::string& n) { m_.FailedEvent(n); }
  void CompleteEvent(const std::string& n);
  // The stage tokens of the attribution set-up, by stage name exactly (an authored record).
  std::optional<std::string> StageToken(const std::string& stageName) const;
  std::map<std::string, std::string> stageTokens;
  AttributionSink* tokens = nullptr;

 private:
  AnalyticsManager& m_;
  RevenueTracker& revenue_;
};

}  // namespace slip
