/*
 * Holds the start-up sequences that depend on a service's callback. Each applies the consent
 * choice at the point its service is ready for it, then reports through done.
 */
#include "services/initializers.h"

#include <memory>

namespace slip {

void MediationInitializer::Initialize(bool isOptIn, Done done) {
  if (ads_.IsInitialized()) {
    Apply(isOptIn);
  } else {
    // Subscribed before Initialize, so a service that comes up during that call is still heard.
    // done below does not wait for this signal.
    ads_.initialized.Add(this, [this, isOptIn](const MediationConfig&) { Apply(isOptIn); });
    ads_.Initialize(sdkKey_);
  }
  done(nullptr);
}

void SocialNetworkInitializer::Initialize(bool isOptIn, Done done) {
  s_.Initialize([this, isOptIn, done] {
    Apply(isOptIn);
    s_.ActivateApp();
    done(nullptr);
  });
}

void CloudMessagingInitializer::Initialize(bool isOptIn, Done done) {
  s_.CheckAndFixDependencies([this, isOptIn, done](const std::string& status) {
    try {
      if (status == "Available") {
        Apply(isOptIn);
        // Both handlers are in place before RequestToken, so a token delivered at once is not
        // missed.
        s_.tokenReceived.Add(this, [this](const std::string&) { s_.SetTokenRegistrationOnInit(true); });
        s_.messageReceived.Add(this, [this](const std::string& from) {
          if (log_) log_("Received a new message from: " + from);
        });
        s_.RequestToken();
      } else if (error_) {
        // Missing dependencies are logged but not passed on as an error: done still gets null, and
        // consent is not applied.
        error_("Could not resolve all cloud-messaging dependencies: " + status);
      }
      done(nullptr);
    } catch (...) {
      done(std::current_exception());
    }
  });
}

}  // namespace slip
