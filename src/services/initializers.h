// One initialiser per outside service: brings it up at boot and switches its data collection
// on or off by the player's consent. The boot starts them all at once and waits for every one.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "services/outside.h"

namespace slip {

// Base of the start-up objects. Initialize receives the consent choice and passes it to Apply;
// OptIn and OptOut are also called on their own when the player changes the answer later, so they
// must work outside Initialize.
class SDKInitializer {
 public:
  // `done` runs once the service is up, with the error if its start failed.
  using Done = std::function<void(std::exception_ptr error)>;
  explicit SDKInitializer(std::string recordName) : name(std::move(recordName)) {}
  virtual ~SDKInitializer() = default;
  virtual void Initialize(bool isOptIn, Done done) = 0;
  virtual void OptIn() = 0;
  virtual void OptOut() = 0;
  // The id under which consent is looked up. The default -1 goes through the same lookup as a real
  // id, so under the European rules such a service is on only if consent is recorded for -1.
  virtual int GetATPID() const { return -1; }
  virtual const char* ClassName() const = 0;
  // As the log names a record: "Mediation (MediationInitializer)".
  std::string Printed() const { return name + " (" + ClassName() + ")"; }
  const std::string name;

 protected:
  // Turns the flag into one of the two virtual calls, so subclasses define only what each state
  // means.
  void Apply(bool on) {
    if (on)
      OptIn();
    else
      OptOut();
  }
};

// Sets two switches that run opposite ways: consent true goes with do-not-sell false, and the
// reverse. Change them together.
class MediationInitializer final : public SDKInitializer {
 public:
  MediationInitializer(std::string n, AdMediationService& ads, std::string sdkKey)
      : SDKInitializer(std::move(n)), ads_(ads), sdkKey_(std::move(sdkKey)) {}
  void Initialize(bool isOptIn, Done done) override;
  void OptIn() override {
    ads_.SetUserConsent(true);
    ads_.SetDoNotSell(false);
  }
  void OptOut() override {
    ads_.SetUserConsent(false);
    ads_.SetDoNotSell(true);
  }
  int GetATPID() const override { return 1301; }
  const char* ClassName() const override { return "MediationInitializer"; }

 private:
  AdMediationService& ads_;
  std::string sdkKey_;
};

class TokenAttributionInitializer final : public SDKInitializer {
 public:
  TokenAttributionInitializer(std::string n, TokenAttributionService& s, std::string appToken, bool sandbox)
      : SDKInitializer(std::move(n)), s_(s), appToken_(std::move(appToken)), sandbox_(sandbox) {}
  // Creates the service before applying consent, and both calls return before done runs, so this
  // start finishes within the call.
  void Initialize(bool isOptIn, Done done) override {
    s_.Create(appToken_, sandbox_);
    Apply(isOptIn);
    done(nullptr);
  }
  void OptIn() override { s_.TrackDataSharing(true); }
  void OptOut() override { s_.TrackDataSharing(false); }
  int GetATPID() const override { return 2822; }
  const char* ClassName() const override { return "TokenAttributionInitializer"; }

 private:
  TokenAttributionService& s_;
  std::string appToken_;
  bool sandbox_;
};

// The opt-out also sends data processing options; opting in sends an empty list with zeros, which
// replaces the options of an earlier opt-out.
class SocialNetworkInitializer final : public SDKInitializer {
 public:
  SocialNetworkInitializer(std::string n, SocialNetworkService& s) : SDKInitializer(std::move(n)), s_(s) {}
  void Initialize(bool isOptIn, Done done) override;
  void OptIn() override {
    s_.SetAutoLogAppEvents(true);
    s_.SetAdvertiserIdCollection(true);
    s_.SetDataProcessingOptions({}, 0, 0);
  }
  void OptOut() override {
    s_.SetAutoLogAppEvents(false);
    s_.SetAdvertiserIdCollection(false);
    s_.SetDataProcessingOptions({"LDU"}, 1, 1000);
  }
  int GetATPID() const override { return 89; }
  const char* ClassName() const override { return "SocialNetworkInitializer"; }

 private:
  SocialNetworkService& s_;
};

// Keeps the base id of -1. Consent sets both the collection switch and a user property, whose
// value is the text "true" or "false", not a boolean.
class CloudMessagingInitializer final : public SDKInitializer {
 public:
  CloudMessagingInitializer(std::string n, CloudMessagingService& s, std::function<void(std::string_view)> log,
                            std::function<void(std::string_view)> error)
      : SDKInitializer(std::move(n)), s_(s), log_(std::move(log)), error_(std::move(error)) {}
  void Initialize(bool isOptIn, Done done) override;
  void OptIn() override {
    s_.SetAnalyticsCollection(true);
    s_.SetUserProperty("allow_personalized_ads", "true");
  }
  void OptOut() override {
    s_.SetAnalyticsCollection(false);
    s_.SetUserProperty("allow_personalized_ads", "false");
  }
  const char* ClassName() const override { return "CloudMessagingInitializer"; }

 private:
  CloudMessagingService& s_;
  // Either may be empty; Initialize tests them before calling.
  std::function<void(std::string_view)> log_, error_;
};

class AnalyticsServiceInitializer final : public SDKInitializer {
 public:
  AnalyticsServiceInitializer(std::string n, GameAnalyticsService& s, AdMediationService& ads, bool customUserId)
      : SDKInitializer(std::move(n)), s_(s), ads_(ads), isGameSetCustomUserID_(customUserId) {}
  // Consent is applied after the service is initialised but before it subscribes to impressions,
  // so the switches are already set when the first revenue event arrives.
  void Initialize(bool isOptIn, Done done) override {
    s_.Initialize();
    Apply(isOptIn);
    s_.SubscribeImpressions(ads_);
    done(nullptr);
  }
  void OptIn() override {
    s_.SetEventSubmission(true);
    s_.SetAdvertisingIdTracking(true);
  }
  void OptOut() override {
    // After an opt-out, events stop only if the game sets its own user id: with the flag true this
    // passes false, with the flag false it passes true and events continue. Advertising id
    // tracking goes off either way.
    s_.SetEventSubmission(!isGameSetCustomUserID_);
    s_.SetAdvertisingIdTracking(false);
  }
  const char* ClassName() const override { return "AnalyticsServiceInitializer"; }

 private:
  GameAnalyticsService& s_;
  AdMediationService& ads_;
  bool isGameSetCustomUserID_;
};

// Has no separate start step: connecting is part of applying consent, so Initialize only applies
// the choice and reports.
class NamedAttributionInitializer final : public SDKInitializer {
 public:
  NamedAttributionInitializer(std::string n, NamedAttributionService& s, AdMediationService& ads, std::string apiKey)
      : SDKInitializer(std::move(n)), s_(s), ads_(ads), key_(std::move(apiKey)) {}
  void Initialize(bool isOptIn, Done done) override {
    Apply(isOptIn);
    done(nullptr);
  }
  void OptIn() override { Set(true); }
  void OptOut() override { Set(false); }
  const char* ClassName() const override { return "NamedAttributionInitializer"; }

 private:
  // Sets the store and the consent before Connect, so the connection starts with the player's
  // choice known. A later change of consent runs the whole sequence again, including Connect and
  // the subscription, not just SetOptIn.
  void Set(bool on) {
    s_.SetAndroidStore(key_);
    s_.SetOptIn(key_, on);
    s_.Connect(key_);
    s_.SubscribeImpressions(key_, ads_);
  }
  NamedAttributionService& s_;
  AdMediationService& ads_;
  std::string key_;
};

}  // namespace slip
