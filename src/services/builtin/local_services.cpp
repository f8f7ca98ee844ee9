#include "services/builtin/local_services.h"

#include "core/runtime.h"

namespace slip {

void LocalAnalyticsAdapter::Event(const char* kind, const std::string& name) {
  rt_.Trace("event", std::string(kind) + " " + name);
}

void LocalAttribution::TrackToken(std::string_view token) { rt_.Trace("attribution", "token " + std::string(token)); }

void LocalAttribution::TrackEvent(std::string_view name) { rt_.Trace("attribution", name); }

void HouseAdsAdapter::Set(bool& flag, bool on, const char* kind) {
  flag = on;
  rt_.Trace("ad", std::string(kind) + (on ? " show" : " hide"));
}

}  // namespace slip
