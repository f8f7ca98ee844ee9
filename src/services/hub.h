// The service layer as the game holds it: managers, façades, the outside services (built in on
// this device), and the authored records that the boot loads from assets/services/.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "services/ads/ad_units.h"
#include "services/ads/mobile_ads.h"
#include "services/analytics/analytics.h"
#include "services/analytics/service_adapter.h"
#include "services/builtin/house_ads.h"
#include "services/builtin/local_services.h"
#include "services/initializers.h"
#include "services/privacy/privacy.h"

namespace slip {

class Runtime;
class Scene;

// Service time is the overlay scene's: it stands still while the game is in the background.
class OverlayClock final : public ServiceClock {
 public:
  double Now() const override;
  void After(double seconds, std::function<void()> call) override;
  Scene* scene = nullptr;
};

// The façades' attribution calls, to the two attribution services.
class AttributionBridge final : public AttributionSink {
 public:
  AttributionBridge(TokenAttributionService& t, NamedAttributionService& n) : token_(t), named_(n) {}
  void TrackToken(std::string_view token) override { token_.TrackEvent(std::string(token)); }
  void TrackEvent(std::string_view name) override { named_.TrackEvent(namedApiKey, std::string(name)); }
  std::string namedApiKey;

 private:
  TokenAttributionService& token_;
  NamedAttributionService& named_;
};

struct ServiceHub {
  // `dataFolder` holds the analytics and attribution files and the consent answer; empty: none.
  explicit ServiceHub(Runtime& rt, std::filesystem::path dataFolder = {});
  ~ServiceHub();
  void AttachOverlay(Scene* overlay);

  // The records of a group of assets/services/; a broken one is logged and skipped.
  void LoadInitializers();                      // group "Initialize"; fills initializers and atpList
  PrivacyCheckTool* LoadChecker();              // group "Privacy"; null when empty
  MobileAdsSDKAdapter* LoadAdsAdapter();        // group "Ads": the first record
  AnalyticsSDKAdapter* LoadAnalyticsAdapter();  // group "Analytics": the first record
  // Adds the revenue total to every paid impression; subscribing again changes nothing.
  void SubscribeRevenue();
  std::vector<SDKInitializer*> Initializers() const;

  Runtime& rt;
  MobileAdsManager adsManager;
  AnalyticsManager analyticsManager;
  RevenueTracker revenue;
  MobileAdsManagerAdapter ads;
  AnalyticsManagerAdapter analytics;

  // The outside services, as they stand on this device.
  OverlayClock clock;
  Signal<bool> applicationPause;
  JsonLines analyticsFile, attributionFile;
  HouseAds houseAds;
  LocalGameAnalytics gameAnalytics;
  LocalAttribution attribution;
  LocalSocialNetwork social;
  LocalCloudMessaging messaging;
  AttributionBridge bridge;
  ReviewService& review;

  PrivacyManager privacy;
  std::vector<std::unique_ptr<SDKInitializer>> initializers;
  std::vector<int> atpList;
  // Run once the services are up, in the order added; emptied when the boot ends.
  std::vector<Action> readyActions;
  bool bound = false;

 private:
  std::unique_ptr<PrivacyCheckTool> checker_;
  std::unique_ptr<MediationAdsAdapter> adsAdapter_;
  std::unique_ptr<AnalyticsServiceAdapter> analyticsAdapter_;
};

}  // namespace slip
