// The consent layer: whether the player opted in to each service's data collection, decided
// from the European-rules flag and the consent given to each provider (by ATP id).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/outside.h"

namespace slip {

struct PrivacyData {
  bool IsIos = false;
  bool IsGDPRUser = false;
  bool IsATTAuthorized = false;
  std::map<int, bool> AdditionalConsentStatus;
  // A development build decides by the map for every player.
  bool IsOptIn(int atpID, bool development) const;
};

// Asks the ad-mediation service for the consent data. `done` may run at once or much later.
class PrivacyCheckTool {
 public:
  virtual ~PrivacyCheckTool() = default;
  virtual void CheckTarget(const std::vector<int>& atpIDs, std::function<void(PrivacyData)> done) = 0;
  virtual void LoadAndShowCmpFlow(const std::vector<int>& atpIDs, std::function<void(PrivacyData)> done) = 0;
  static bool IsIOS() { return false; }
};

class MediationPrivacyCheckTool final : public PrivacyCheckTool {
 public:
  MediationPrivacyCheckTool(AdMediationService& ads, std::string sdkKey) : ads_(ads), sdkKey_(std::move(sdkKey)) {}
  void CheckTarget(const std::vector<int>& atpIDs, std::function<void(PrivacyData)> done) override;
  void LoadAndShowCmpFlow(const std::vector<int>& atpIDs, std::function<void(PrivacyData)> done) override;
  PrivacyData GetPrivacyData(const MediationConfig& c, const std::vector<int>& atpIDs) const;

 private:
  AdMediationService& ads_;
  std::string sdkKey_;
};

class SDKInitializer;

class PrivacyManager {
 public:
  // Without a checker the defaults hold: outside the European rules, an empty map.
  void Initialize(PrivacyCheckTool* checker, const std::vector<int>& atpIDs, std::function<void()> done);
  bool Ready() const { return data_.has_value(); }
  bool IsOptIn(int atpID) const { return data_ && data_->IsOptIn(atpID, development); }
  bool IsGDPRUser() const { return data_ && data_->IsGDPRUser; }
  // Shows the form again, then applies the new answer to every initialiser.
  void ReOpenCmpFlow(std::vector<SDKInitializer*> initializers, std::vector<int> atpIDs,
                     std::function<void(std::string_view)> log);
  void SetOpt(const std::vector<SDKInitializer*>& initializers, const std::function<void(std::string_view)>& log);
  const std::optional<PrivacyData>& data() const { return data_; }
  // The checker never answered: treat the player as under the rules with no consent given.
  void GiveUp() { data_ = PrivacyData{PrivacyCheckTool::IsIOS(), true, false, {}}; }
  bool development = false;

 private:
  PrivacyCheckTool* checker_ = nullptr;
  std::optional<PrivacyData> data_;
};

}  // namespace slip
