#include "services/hub.h"

namespace slip {

ServiceHub::ServiceHub(Runtime& rt)
    : revenue(rt, analyticsManager),
      ads(adsManager),
      analytics(analyticsManager, revenue),
      houseAds(rt),
      localAnalytics(rt),
      attribution(rt) {}

void ServiceHub::BindBuiltins() {
  if (bound) return;
  bound = true;
  adsManager.SetAction(houseAds);
  analyticsManager.SetAction(localAnalytics);
  revenue.attribution = &attribution;
  analytics.tokens = &attribution;
}

}  // namespace slip
