/*
 * Stands in for the analytics, attribution and messaging services by writing JSON lines and trace
 * text. Callers' names pass through JsonString and amounts through JsonNumber before a line
 * reaches the shared file. Each service checks its own switches at the moment of an event, so
 * impression subscriptions can be made early and fall silent when consent is withdrawn. Timers are
 * kept by placement and read the service clock.
 */
#include "services/builtin/local_services.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "core/runtime.h"

namespace slip {

namespace fs = std::filesystem;

void JsonLines::Write(const std::string& json) {
  if (folder_.empty()) return;
  std::error_code ec;
  fs::path p = Path();
  // A missing file sets the error code and skips the rotation. The 1 is for the newline: with a
  // limit of 262144, a file of 262100 bytes still takes a 43-byte line, while a 44-byte one moves
  // it to ".old" first, replacing an earlier one.
  auto size = fs::file_size(p, ec);
  if (!ec && size + json.size() + 1 > max_) fs::rename(p, fs::path(p.string() + ".old"), ec);
  // Binary mode keeps the newline at one byte on every platform, as the size check assumes.
  std::ofstream out(p, std::ios::app | std::ios::binary);
  out << json << '\n';
}

std::string JsonString(std::string_view s) {
  std::string o = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') {
      o += '\\';
      o += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      o += buf;
    } else {
      o += c;
    }
  }
  return o + "\"";
}

std::string JsonNumber(double v) {
  // JSON has no form for infinity or NaN, so they are written as 0.
  if (!std::isfinite(v)) return "0";
  // snprintf follows the C locale, which the game never changes: always a full stop.
  char buf[32];
  // Six significant digits: 0.0123456789 becomes 0.0123457.
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return buf;
}

namespace {
const char* ActionName(AdAction a) {
  switch (a) {
    case AdAction::Clicked:
      return "clicked";
    case AdAction::Show:
      return "show";
    case AdAction::FailedShow:
      return "failed_show";
    case AdAction::RewardReceived:
      return "reward_received";
  }
  return "?";
}
const char* TypeName(AdType t) {
  switch (t) {
    case AdType::Banner:
      return "banner";
    case AdType::Interstitial:
      return "interstitial";
    case AdType::RewardedVideo:
      return "rewarded_video";
  }
  return "?";
}
const char* ReasonName(NoAdReason r) {
  switch (r) {
    case NoAdReason::NoFill:
      return "no_fill";
    case NoAdReason::Offline:
      return "offline";
    case NoAdReason::Undefined:
      return "undefined";
  }
  return "?";
}
}  // namespace

void LocalGameAnalytics::Record(const std::string& traceText, const std::string& json) {
  // The trace and the file share this gate, so an event before initialisation or with submission
  // off leaves no mark in either.
  if (!Submitting()) return;
  rt_.Trace("event", traceText);
  file_.Write(json);
}

void LocalGameAnalytics::ProgressionEvent(Progress status, const std::string& name) {
  const char* s = status == Progress::Start ? "start" : status == Progress::Fail ? "fail" : "complete";
  Record(std::string(s) + " " + name,
         "{\"kind\":\"progression\",\"status\":\"" + std::string(s) + "\",\"name\":" + JsonString(name) + "}");
}

void LocalGameAnalytics::DesignEvent(const std::string& id) {
  Record("design " + id, "{\"kind\":\"design\",\"id\":" + JsonString(id) + "}");
}

// A missing reason or duration is left out of the line altogether. The closing brace is added last
// because these fields are appended to an open object.
void LocalGameAnalytics::AdEvent(AdAction action, AdType type, const std::string& sdk, const std::string& placement,
                                 std::optional<NoAdReason> reason, std::optional<double> duration) {
  std::string text = std::string("ad ") + ActionName(action) + " " + TypeName(type) + " " + placement;
  std::string json = std::string("{\"kind\":\"ad\",\"action\":\"") + ActionName(action) + "\",\"type\":\"" +
                     TypeName(type) + "\",\"sdk\":" + JsonString(sdk) + ",\"placement\":" + JsonString(placement);
  if (reason) {
    text += std::string(" ") + ReasonName(*reason);
    json += std::string(",\"no_ad_reason\":\"") + ReasonName(*reason) + "\"";
  }
  if (duration) {
    char buf[32];
    std::snprintf(buf, sizeof buf, " %.2fs", *duration);
    text += buf;
    json += ",\"duration\":" + JsonNumber(*duration);
  }
  Record(text, json + "}");
}

// Starting a placement again discards the time it had gathered.
void LocalGameAnalytics::StartTimer(const std::string& p) { timers_[p] = Timer{clock_.Now(), 0, false}; }

void LocalGameAnalytics::PauseTimer(const std::string& p) {
  auto it = timers_.find(p);
  // A second pause must not add the stretch since the first one, so it is ignored, as is an
  // unknown placement.
  if (it == timers_.end() || it->second.paused) return;
  it->second.total += clock_.Now() - it->second.since;
  it->second.paused = true;
}

void LocalGameAnalytics::ResumeTimer(const std::string& p) {
  auto it = timers_.find(p);
  if (it == timers_.end() || !it->second.paused) return;
  it->second.since = clock_.Now();
  it->second.paused = false;
}

// Adds the running stretch to the gathered total: started at 10, paused at 14, resumed at 20 and
// stopped at 23 gives 4 + 3 = 7. The timer is then removed, so another stop returns 0.
double LocalGameAnalytics::StopTimer(const std::string& p) {
  auto it = timers_.find(p);
  if (it == timers_.end()) return 0;
  double t = it->second.total + (it->second.paused ? 0 : clock_.Now() - it->second.since);
  timers_.erase(it);
  return t;
}

void LocalGameAnalytics::SubscribeImpressions(AdMediationService& ads) {
  for (AdKind k : {AdKind::Banner, AdKind::MRec, AdKind::Interstitial, AdKind::Rewarded})
    ads.Events(k).revenuePaid.Add(this, [this, k](const std::string&, const Impression& i) {
      if (!Submitting()) return;
      file_.Write(std::string("{\"kind\":\"impression\",\"format\":\"") + AdKindName(k) +
                  "\",\"revenue\":" + JsonNumber(i.revenue) + ",\"network\":" + JsonString(i.network) + "}");
    });
}

// The last argument is a list of members without braces, which this function supplies. The service
// name is inserted unescaped, so it must be a plain word.
void LocalAttribution::Record(const std::string& service, const std::string& traceText, const std::string& json) {
  rt_.Trace("attribution", traceText);
  file_.Write("{\"service\":\"" + service + "\"," + json + "}");
}

void LocalAttribution::TrackEvent(const std::string& token) {
  // Needs both creation and permission to share; until then the event is dropped, not queued.
  if (!created_ || !tokenSharing_) return;
  Record("token", "token " + token, "\"token\":" + JsonString(token));
}

void LocalAttribution::TrackAdRevenue(const AdRevenueRecord& r) {
  if (!created_ || !tokenSharing_) return;
  char buf[48];
  // The trace rounds to four decimals while the file keeps six significant digits: 0.00123456 is
  // traced as 0.0012 and stored in full.
  std::snprintf(buf, sizeof buf, "%.4f", r.revenue);
  Record("token", "revenue " + std::string(buf) + " " + r.currency + " " + r.adUnit,
         "\"source\":" + JsonString(r.source) + ",\"revenue\":" + JsonNumber(r.revenue) +
             ",\"currency\":" + JsonString(r.currency) + ",\"network\":" + JsonString(r.network) +
             ",\"placement\":" + JsonString(r.placement) + ",\"ad_unit\":" + JsonString(r.adUnit));
}

// The key is the address of the named-service base, so it stays the same at every call. Opting out
// needs no removal, since the switches are read at each impression.
void LocalAttribution::SubscribeImpressions(const std::string&, AdMediationService& ads) {
  // Subscribed again at every consent change; the keyed signal hears each impression once.
  for (AdKind k : {AdKind::Banner, AdKind::MRec, AdKind::Interstitial, AdKind::Rewarded})
    ads.Events(k).revenuePaid.Add(static_cast<NamedAttributionService*>(this),
                                  [this](const std::string&, const Impression& i) {
                                    if (!connected_ || !namedOptIn_) return;
                                    file_.Write("{\"service\":\"named\",\"impression\":" + JsonNumber(i.revenue) + "}");
                                  });
}

void LocalAttribution::TrackEvent(const std::string&, const std::string& name) {
  if (!connected_ || !namedOptIn_) return;
  Record("named", name, "\"event\":" + JsonString(name));
}

void LocalCloudMessaging::CheckAndFixDependencies(std::function<void(const std::string&)> done) {
  // Thrown before the callback is used, so a caller that waits only for the callback would not
  // hear of this failure.
  if (throwsOnStart) throw std::runtime_error("cloud messaging could not start");
  done("Available");
}

}  // namespace slip
