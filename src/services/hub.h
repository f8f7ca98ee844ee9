// The service layer as the game holds it: managers, façades and the adapters bound to them.
#pragma once

#include <memory>

#include "services/ads/mobile_ads.h"
#include "services/analytics/analytics.h"
#include "services/builtin/local_services.h"

namespace slip {

class Runtime;

struct ServiceHub {
  explicit ServiceHub(Runtime& rt);
  // Binds the built-in adapters, as the boot sequence does once the services are up.
  void BindBuiltins();

  MobileAdsManager adsManager;
  AnalyticsManager analyticsManager;
  RevenueTracker revenue;
  MobileAdsManagerAdapter ads;
  AnalyticsManagerAdapter analytics;

  HouseAdsAdapter houseAds;
  LocalAnalyticsAdapter localAnalytics;
  LocalAttribution attribution;
  bool bound = false;
};

}  // namespace slip
