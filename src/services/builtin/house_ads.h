// House ads: the ad-mediation service as it stands on this device. It draws the studio's own ads
// over the game (banner, MRec, interstitial, a rewarded five-second video), shows the consent form
// to players under the European rules, and holds the small review dialog. Everything lives in the
// process-wide overlay scene, which is drawn over every scene and takes taps first.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/scene.h"
#include "services/outside.h"

namespace slip {

class Runtime;

struct HouseAdsRecord {
  double revenue[4] = {0, 0, 0, 0};  // per impression, by AdKind
  std::string link;                  // where a tap on an ad leads
  std::string storePage;             // the review dialog's "rate" leads here
};

// Switched on by tests to see that the game copes.
struct HouseAdsFaults {
  bool noFill = false;
  bool displayFailure = false;
  bool rewardAfterClose = false;  // the reward event arrives after the hidden one
  bool neverInitializes = false;
};

class HouseAds final : public AdMediationService, public ReviewService {
 public:
  static constexpr double kLoadTime = 0.5;
  static constexpr double kVideoSeconds = 5;

  // `dataFolder` keeps the consent answer, apart from the game's own settings; empty: memory only.
  HouseAds(Runtime& rt, std::filesystem::path dataFolder);
  // The overlay scene whose objects the ads are; binds their buttons.
  void Attach(Scene* overlay);
  HouseAdsRecord record;
  HouseAdsFaults faults;

  bool IsInitialized() const override { return initialized_; }
  void Initialize(const std::string& sdkKey) override;
  MediationConfig Configuration() const override;
  void SetUserConsent(bool given) override { userConsent_ = given; }
  void SetDoNotSell(bool v) override { doNotSell_ = v; }
  std::optional<bool> AdditionalConsent(int atpId) const override;
  void ShowConsentForm(std::function<void(std::optional<std::string>)> done) override;
  bool ConsentFormOnScreen() const override { return static_cast<bool>(formDone_); }

  void CreateView(AdKind kind, const std::string& unit, const std::string& position) override;
  void ShowView(AdKind kind, const std::string& unit) override;
  void HideView(AdKind kind, const std::string& unit) override;
  void Load(AdKind kind, const std::string& unit) override;
  bool IsReady(AdKind kind, const std::string& unit) const override;
  void Show(AdKind kind, const std::string& unit) override;

  void RequestReviewFlow(std::function<void(std::optional<std::string>)> done) override { done(std::nullopt); }
  void LaunchReviewFlow() override;

  // A full-screen ad is up: the game beneath stands still.
  bool FullScreenUp() const { return onScreen_.has_value(); }
  bool UserConsent() const { return userConsent_; }

 private:
  struct Slot {
    std::string unit;
    bool loaded = false;
    bool loading = false;
    bool wanted = false;  // a view the game asked to show
  };
  Slot& S(AdKind k) { return slots_[static_cast<int>(k)]; }
  const Slot& S(AdKind k) const { return slots_[static_cast<int>(k)]; }
  Object ViewOf(AdKind k) const;
  Impression ImpressionOf(AdKind k) const;
  void Finished(AdKind k);
  void Answer(bool accepted);
  void Close();
  void Click(AdKind k);
  void OpenLink(const std::string& url);
  Sequence Video(int generation);
  void SaveAnswer() const;
  void After(double s, std::function<void()> f);

  Runtime& rt_;
  std::filesystem::path folder_;
  Scene* overlay_ = nullptr;
  Slot slots_[4];
  bool initialized_ = false, initializing_ = false;
  bool userConsent_ = false, doNotSell_ = false;
  std::optional<bool> answer_;  // the player's consent answer, remembered across starts
  std::function<void(std::optional<std::string>)> formDone_;
  std::optional<AdKind> onScreen_;
  bool rewardEarned_ = false, rewardHeld_ = false;
  int generation_ = 0;
};

}  // namespace slip
