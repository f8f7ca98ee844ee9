// The outside services as they stand on this device: analytics and attribution write JSON lines
// to a size-bounded file in the data folder (and to the trace), nothing leaves the device, and a
// service that is switched off records nothing.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "services/outside.h"

namespace slip {

class Runtime;

// A file of JSON lines, kept under `maxBytes`: when full it becomes NAME.old and starts anew.
// Without a folder nothing is written.
class JsonLines {
 public:
  JsonLines(std::filesystem::path folder, std::string name, std::size_t maxBytes = 256 * 1024)
      : folder_(std::move(folder)), name_(std::move(name)), max_(maxBytes) {}
  void Write(const std::string& json);
  std::filesystem::path Path() const { return folder_ / name_; }

 private:
  std::filesystem::path folder_;
  std::string name_;
  std::size_t max_;
};

std::string JsonString(std::string_view s);
// A number as JSON writes it, with a full stop in every locale.
std::string JsonNumber(double v);

class LocalGameAnalytics final : public GameAnalyticsService {
 public:
  LocalGameAnalytics(Runtime& rt, ServiceClock& clock, JsonLines& file) : rt_(rt), clock_(clock), file_(file) {}
  void Initialize() override { initialized_ = true; }
  void ProgressionEvent(Progress status, const std::string& name) override;
  void DesignEvent(const std::string& id) override;
  void AdEvent(AdAction action, AdType type, const std::string& sdk, const std::string& placement,
               std::optional<NoAdReason> reason, std::optional<double> duration) override;
  void StartTimer(const std::string& placement) override;
  void PauseTimer(const std::string& placement) override;
  void ResumeTimer(const std::string& placement) override;
  double StopTimer(const std::string& placement) override;
  void SetEventSubmission(bool on) override { submission_ = on; }
  void SetAdvertisingIdTracking(bool on) override { adId_ = on; }
  void SetCustomDimension(int which, const std::string& value) override { dimensions_[which] = value; }
  std::optional<std::string> RemoteConfig(const std::string&) const override { return std::nullopt; }
  bool RemoteConfigReady() const override { return false; }
  std::optional<std::string> RemoteConfigContent() const override { return std::nullopt; }
  void SubscribeImpressions(AdMediationService& ads) override;
  bool Submitting() const { return initialized_ && submission_; }

 private:
  void Record(const std::string& traceText, const std::string& json);
  struct Timer {
    double since = 0, total = 0;
    bool paused = false;
  };
  Runtime& rt_;
  ServiceClock& clock_;
  JsonLines& file_;
  bool initialized_ = false, submission_ = false, adId_ = false;
  std::map<int, std::string> dimensions_;
  std::map<std::string, Timer> timers_;
};

// Both attribution services: by token and by event name.
class LocalAttribution final : public TokenAttributionService, public NamedAttributionService {
 public:
  LocalAttribution(Runtime& rt, JsonLines& file) : rt_(rt), file_(file) {}
  void Create(const std::string&, bool) override { created_ = true; }
  void TrackEvent(const std::string& token) override;
  void TrackAdRevenue(const AdRevenueRecord& r) override;
  void TrackDataSharing(bool allow) override { tokenSharing_ = allow; }
  std::string MediationSource() const override { return "mediation"; }

  void SetAndroidStore(const std::string&) override {}
  void SetOptIn(const std::string&, bool optIn) override { namedOptIn_ = optIn; }
  void Connect(const std::string&) override { connected_ = true; }
  void SubscribeImpressions(const std::string& apiKey, AdMediationService& ads) override;
  void TrackEvent(const std::string& apiKey, const std::string& name) override;

 private:
  void Record(const std::string& service, const std::string& traceText, const std::string& json);
  Runtime& rt_;
  JsonLines& file_;
  bool created_ = false, tokenSharing_ = false, namedOptIn_ = false, connected_ = false;
};

class LocalSocialNetwork final : public SocialNetworkService {
 public:
  void Initialize(std::function<void()> done) override {
    if (!neverCallsBack) done();
  }
  void ActivateApp() override { activated = true; }
  void SetAutoLogAppEvents(bool on) override { autoLog = on; }
  void SetAdvertiserIdCollection(bool on) override { advertiserId = on; }
  void SetDataProcessingOptions(std::vector<std::string> o, int c, int s) override {
    options = std::move(o);
    country = c;
    state = s;
  }
  bool neverCallsBack = false;  // a fault for tests: the service that never answers
  bool activated = false, autoLog = false, advertiserId = false;
  std::vector<std::string> options;
  int country = 0, state = 0;
};

class LocalCloudMessaging final : public CloudMessagingService {
 public:
  void CheckAndFixDependencies(std::function<void(const std::string&)> done) override;
  void SetAnalyticsCollection(bool on) override { collection = on; }
  void SetUserProperty(const std::string& k, const std::string& v) override { properties[k] = v; }
  void RequestToken() override { tokenReceived("local-device-token"); }
  void SetTokenRegistrationOnInit(bool on) override { registerOnInit = on; }
  bool throwsOnStart = false;  // a fault for tests: the start ends with an exception
  bool collection = false, registerOnInit = false;
  std::map<std::string, std::string> properties;
};

}  // namespace slip
