/*
 * Obtains the player's consent data and turns it into a yes or no per service. The checker asks
 * the mediation service and builds a PrivacyData; the manager keeps the latest one and answers
 * from it. At boot the data comes through CheckTarget, and later through the reopened form, after
 * which SetOpt pushes the result to the initialisers.
 */
#include "services/privacy/privacy.h"

#include "services/initializers.h"

namespace slip {

// The tests run in order: iOS uses the tracking permission alone, then players outside the
// European rules are opted in unless this is a development build. For the rest an id needs a
// stored true: with {89: false}, both 89 and the absent 1301 give false.
bool PrivacyData::IsOptIn(int atpID, bool development) const {
  if (IsIos) return IsATTAuthorized;
  if (!IsGDPRUser && !development) return true;
  auto it = AdditionalConsentStatus.find(atpID);
  return it != AdditionalConsentStatus.end() && it->second;
}

PrivacyData MediationPrivacyCheckTool::GetPrivacyData(const MediationConfig& c, const std::vector<int>& ids) const {
  PrivacyData d;
  d.IsIos = IsIOS();
  d.IsGDPRUser = c.gdprGeography;
  // No answer is stored as false, so silence counts as refusal.
  for (int id : ids) d.AdditionalConsentStatus[id] = ads_.AdditionalConsent(id).value_or(false);
  return d;
}

void MediationPrivacyCheckTool::CheckTarget(const std::vector<int>& ids, std::function<void(PrivacyData)> done) {
  // The service calls back once it is up; a form it shows on the way holds that call.
  ads_.initialized.Add(this, [this, ids, done](const MediationConfig& c) {
    auto report = done;
    // Makes the subscription one-shot: Signal skips empty functions. It also iterates over a copy,
    // so replacing the entry here does not destroy the lambda that is running.
    ads_.initialized.Add(this, nullptr);
    if (report) report(GetPrivacyData(c, ids));
  });
  ads_.Initialize(sdkKey_);
}

void MediationPrivacyCheckTool::LoadAndShowCmpFlow(const std::vector<int>& ids, std::function<void(PrivacyData)> done) {
  // An error from the form changes nothing: the answer is read from the service all the same.
  ads_.ShowConsentForm(
      [this, ids, done](std::optional<std::string>) { done(GetPrivacyData(ads_.Configuration(), ids)); });
}

void PrivacyManager::Initialize(PrivacyCheckTool* checker, const std::vector<int>& ids, std::function<void()> done) {
  checker_ = checker;
  if (!checker_) {
    data_ = PrivacyData{PrivacyCheckTool::IsIOS(), false, false, {}};
    done();
    return;
  }
  checker_->CheckTarget(ids, [this, done](PrivacyData d) {
    data_ = std::move(d);
    done();
  });
}

void PrivacyManager::ReOpenCmpFlow(std::vector<SDKInitializer*> inits, std::vector<int> ids,
                                   std::function<void(std::string_view)> log) {
  // Without a checker there is no form to show, and the current data stays.
  if (!checker_) return;
  // The pointers in inits are kept until the form closes, so the initialisers must live that long.
  checker_->LoadAndShowCmpFlow(ids, [this, inits, log](PrivacyData d) {
    data_ = std::move(d);
    SetOpt(inits, log);
  });
}

void PrivacyManager::SetOpt(const std::vector<SDKInitializer*>& inits,
                            const std::function<void(std::string_view)>& log) {
  for (auto* i : inits) {
    bool on = IsOptIn(i->GetATPID());
    if (log) log(i->name + " Opt is " + (on ? "True" : "False"));
    if (on)
      i->OptIn();
    else
      i->OptOut();
  }
}

}  // namespace slip
