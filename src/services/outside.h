// The outside services the game talks to, each as the few calls the game makes of it. The
// built-in implementations in services/builtin/ keep everything on the device; a publisher who
// goes live replaces one of them with a binding to the real service.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace slip {

// Subscribers keyed by their owner: subscribing again replaces, so an owner hears each event once.
template <class... A>
class Signal {
 public:
  void Add(const void* owner, std::function<void(A...)> f) {
    for (auto& [o, g] : subs_)
      if (o == owner) {
        g = std::move(f);
        return;
      }
    subs_.emplace_back(owner, std::move(f));
  }
  void operator()(A... a) const {
    auto copy = subs_;  // a subscriber may subscribe others
    for (auto& [o, g] : copy)
      if (g) g(a...);
  }
  bool Empty() const { return subs_.empty(); }

 private:
  std::vector<std::pair<const void*, std::function<void(A...)>>> subs_;
};

// Time for the services: it stands still while the game is in the background.
class ServiceClock {
 public:
  virtual ~ServiceClock() = default;
  virtual double Now() const = 0;
  virtual void After(double seconds, std::function<void()> call) = 0;
};

// ---- Ad mediation, with its consent form ----

enum class AdKind { Banner, MRec, Interstitial, Rewarded };
const char* AdKindName(AdKind k);  // "banner", "mrec", "interstitial", "rewarded"

struct Impression {
  std::string placement;
  double revenue = 0;  // US dollars
  std::string network;
  std::string adUnit;
};

struct MediationConfig {
  bool gdprGeography = false;  // the consent-flow geography is the European one
};

// Load-failure codes as the service reports them.
inline constexpr int kNoFill = 204;
inline constexpr int kOffline = -1009;

struct AdEvents {
  Signal<const std::string&> loaded;
  Signal<const std::string&, int> loadFailed;
  Signal<const std::string&, const Impression&> displayed, displayFailed, clicked, hidden, rewarded, revenuePaid;
};

class AdMediationService {
 public:
  virtual ~AdMediationService() = default;
  virtual bool IsInitialized() const = 0;
  Signal<const MediationConfig&> initialized;
  virtual void Initialize(const std::string& sdkKey) = 0;
  virtual MediationConfig Configuration() const = 0;
  virtual void SetUserConsent(bool given) = 0;
  virtual void SetDoNotSell(bool doNotSell) = 0;
  // The player's answer for one provider of the additional-consent list; nullopt when not given.
  virtual std::optional<bool> AdditionalConsent(int atpId) const = 0;
  // The consent form for a player who has answered before; `done` gets the error, if any.
  virtual void ShowConsentForm(std::function<void(std::optional<std::string> error)> done) = 0;
  // While its form waits for the player, the boot waits with it, without limit.
  virtual bool ConsentFormOnScreen() const = 0;

  virtual void CreateView(AdKind kind, const std::string& unit, const std::string& position) = 0;
  virtual void ShowView(AdKind kind, const std::string& unit) = 0;
  virtual void HideView(AdKind kind, const std::string& unit) = 0;
  virtual void Load(AdKind kind, const std::string& unit) = 0;
  virtual bool IsReady(AdKind kind, const std::string& unit) const = 0;
  virtual void Show(AdKind kind, const std::string& unit) = 0;
  AdEvents& Events(AdKind kind) { return events_[static_cast<int>(kind)]; }

 private:
  AdEvents events_[4];
};

// ---- Game analytics ----

enum class AdAction { Clicked, Show, FailedShow, RewardReceived };
enum class AdType { Banner, Interstitial, RewardedVideo };
enum class NoAdReason { NoFill, Offline, Undefined };
enum class Progress { Start, Fail, Complete };

class GameAnalyticsService {
 public:
  virtual ~GameAnalyticsService() = default;
  virtual void Initialize() = 0;
  virtual void ProgressionEvent(Progress status, const std::string& name) = 0;
  virtual void DesignEvent(const std::string& id) = 0;
  virtual void AdEvent(AdAction action, AdType type, const std::string& sdk, const std::string& placement,
                       std::optional<NoAdReason> reason = {}, std::optional<double> duration = {}) = 0;
  virtual void StartTimer(const std::string& placement) = 0;
  virtual void PauseTimer(const std::string& placement) = 0;
  virtual void ResumeTimer(const std::string& placement) = 0;
  virtual double StopTimer(const std::string& placement) = 0;  // seconds, pauses left out
  virtual void SetEventSubmission(bool on) = 0;
  virtual void SetAdvertisingIdTracking(bool on) = 0;
  virtual void SetCustomDimension(int which, const std::string& value) = 0;
  virtual std::optional<std::string> RemoteConfig(const std::string& key) const = 0;
  virtual bool RemoteConfigReady() const = 0;
  virtual std::optional<std::string> RemoteConfigContent() const = 0;
  // Reports ad revenue per impression itself, from the mediation service's revenue events.
  virtual void SubscribeImpressions(AdMediationService& ads) = 0;
};

// ---- Attribution: by event token, and by event name ----

struct AdRevenueRecord {
  std::string source;
  double revenue = 0;
  std::string currency = "USD";
  std::string network, placement, adUnit;
};

class TokenAttributionService {
 public:
  virtual ~TokenAttributionService() = default;
  virtual void Create(const std::string& appToken, bool sandbox) = 0;
  virtual void TrackEvent(const std::string& token) = 0;
  virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;
  virtual void TrackDataSharing(bool allowPartners) = 0;
  virtual std::string MediationSource() const = 0;  // its identifier of revenue from ad mediation
};

class NamedAttributionService {
 public:
  virtual ~NamedAttributionService() = default;
  virtual void SetAndroidStore(const std::string& apiKey) = 0;
  virtual void SetOptIn(const std::string& apiKey, bool optIn) = 0;
  virtual void Connect(const std::string& apiKey) = 0;
  virtual void SubscribeImpressions(const std::string& apiKey, AdMediationService& ads) = 0;
  virtual void TrackEvent(const std::string& apiKey, const std::string& name) = 0;
};

// ---- Social network, cloud messaging ----

class SocialNetworkService {
 public:
  virtual ~SocialNetworkService() = default;
  virtual void Initialize(std::function<void()> done) = 0;
  virtual void ActivateApp() = 0;
  virtual void SetAutoLogAppEvents(bool on) = 0;
  virtual void SetAdvertiserIdCollection(bool on) = 0;
  virtual void SetDataProcessingOptions(std::vector<std::string> options, int country, int state) = 0;
};

class CloudMessagingService {
 public:
  virtual ~CloudMessagingService() = default;
  // `done` gets "Available" or the reason the dependencies are missing.
  virtual void CheckAndFixDependencies(std::function<void(const std::string& status)> done) = 0;
  virtual void SetAnalyticsCollection(bool on) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  Signal<const std::string&> tokenReceived;    // the token; never written to a log
  Signal<const std::string&> messageReceived;  // the sender
  virtual void RequestToken() = 0;
  virtual void SetTokenRegistrationOnInit(bool on) = 0;
};

// ---- In-app review ----

class ReviewService {
 public:
  virtual ~ReviewService() = default;
  // Asks for a review flow; `done` gets an error, or none when the flow may be launched.
  virtual void RequestReviewFlow(std::function<void(std::optional<std::string> error)> done) = 0;
  virtual void LaunchReviewFlow() = 0;
};

}  // namespace slip
