/*
 * Connects the manager to one ad adapter by initializing it and storing a callback for each
 * request.
 */
#include "services/ads/mobile_ads.h"

namespace slip {

void MobileAdsManager::SetAction(MobileAdsSDKAdapter& a) {
  a.Initialize();
  // These callbacks hold the adapter by reference, so it must outlive their use.
  onHideBanner_ = [&a] { a.HideBanner(); };
  onShowBanner_ = [&a] { a.ShowBanner(); };
  onShowMRec_ = [&a] { a.ShowMRec(); };
  onHideMRec_ = [&a] { a.HideMRec(); };
  resetInterval_ = [&a] { a.ResetInterval(); };
  onShowInter_ = [&a](Action close) { a.ShowInter(std::move(close)); };
  onShowReward_ = [&a](Action reward, Action close) { a.ShowReward(std::move(reward), std::move(close)); };
  isReadyReward_ = [&a] { return a.IsReadyReward(); };
  isReadyInter_ = [&a] { return a.IsReadyInter(); };
}

}  // namespace slip
