/*
 * Simulates an ad service with timers and objects of the overlay scene. Each ad kind has one slot
 * that goes from loading to loaded; banner and MRec views stay loaded and can be shown again,
 * while a full-screen ad uses up its load when shown. onScreen_ holds the one full-screen ad that
 * may be up, and Close clears it. Results reach the game through the event signals, and consent is
 * settled before initialisation is announced. Attach must come before loads or shows can have an
 * effect on screen.
 */
#include "services/builtin/house_ads.h"

#include <fstream>
#include <sstream>

#include "core/resources.h"
#include "core/runtime.h"

namespace slip {

namespace fs = std::filesystem;

namespace {
constexpr const char* kConsentFile = "consent";
constexpr AdKind kKinds[] = {AdKind::Banner, AdKind::MRec, AdKind::Interstitial, AdKind::Rewarded};
}  // namespace

HouseAds::HouseAds(Runtime& rt, fs::path folder) : rt_(rt), folder_(std::move(folder)) {
  if (folder_.empty()) return;
  std::ifstream in(folder_ / kConsentFile);
  std::string word;
  // Only the two exact words count; a missing file or another word leaves the answer unset, so the
  // form can still be asked for.
  if (in >> word) {
    if (word == "accepted") answer_ = true;
    if (word == "refused") answer_ = false;
  }
}

void HouseAds::Attach(Scene* overlay) {
  overlay_ = overlay;
  if (!overlay_) return;
  // The handlers capture this object, so it must outlive their bindings.
  overlay_->Bind("CloseAd", [this](const Arg&) { Close(); });
  overlay_->Bind("AcceptConsent", [this](const Arg&) { Answer(true); });
  overlay_->Bind("RefuseConsent", [this](const Arg&) { Answer(false); });
  overlay_->Bind("CloseReview", [this](const Arg&) {
    overlay_->Find("ReviewDialog").Hide();
    rt_.Trace("review", "closed");
  });
  overlay_->Bind("TapReviewRate", [this](const Arg&) {
    overlay_->Find("ReviewDialog").Hide();
    OpenLink(record.storePage);
  });
  overlay_->Bind("TapAdClick", [this](const Arg& a) {
    for (AdKind k : kKinds)
      if (a.word == AdKindName(k)) Click(k);
  });
}

void HouseAds::After(double s, std::function<void()> f) {
  if (overlay_) overlay_->After(Seconds(s), std::move(f));
}

// ---- Start and consent ----

void HouseAds::Initialize(const std::string&) {
  // A call made while the consent form is open is ignored; one made after the start only repeats
  // the announcement.
  if (faults.neverInitializes || initializing_) return;
  if (initialized_) {
    initialized(Configuration());
    return;
  }
  initializing_ = true;
  // The argument is ignored on purpose of flow: a form that could not be shown also ends the
  // start, with the answer still unset.
  auto up = [this](std::optional<std::string>) {
    initializing_ = false;
    initialized_ = true;
    initialized(Configuration());
  };
  // The first start under the European rules asks the player before anything is collected.
  if (Configuration().gdprGeography && !answer_)
    ShowConsentForm(up);
  else
    up(std::nullopt);
}

MediationConfig HouseAds::Configuration() const { return MediationConfig{rt_.device.Region() == "eu"}; }

std::optional<bool> HouseAds::AdditionalConsent(int) const { return answer_; }

void HouseAds::ShowConsentForm(std::function<void(std::optional<std::string>)> done) {
  if (!overlay_) {
    done(std::string("no screen for the consent form"));
    return;
  }
  formDone_ = std::move(done);
  overlay_->Find("ConsentPanel").Show();
  rt_.Trace("consent", "form");
}

void HouseAds::Answer(bool accepted) {
  // The stored callback doubles as the mark that a form is open, so a second tap finds none and
  // changes nothing.
  if (!formDone_) return;
  answer_ = accepted;
  SaveAnswer();
  overlay_->Find("ConsentPanel").Hide();
  rt_.Trace("consent", accepted ? "accepted" : "refused");
  // Emptied before the call, so the callback already sees the form as closed and may open it again
  // without its new callback being lost.
  auto done = std::exchange(formDone_, nullptr);
  done(std::nullopt);
}

void HouseAds::SaveAnswer() const {
  if (folder_.empty() || !answer_) return;
  std::error_code ec;
  fs::create_directories(folder_, ec);
  // The answer goes to a temporary file that is renamed over the real one, so a failed write
  // leaves the earlier answer in place. The inner block closes the stream before the rename.
  fs::path tmp = folder_ / (std::string(kConsentFile) + ".new");
  {
    std::ofstream out(tmp, std::ios::trunc);
    out << (*answer_ ? "accepted" : "refused") << "\n";
    if (!out.flush()) {
      rt_.Error("cannot write the consent answer in " + folder_.string());
      return;
    }
  }
  fs::rename(tmp, folder_ / kConsentFile, ec);
  if (ec) rt_.Error("cannot keep the consent answer: " + ec.message());
}

// ---- Ads ----

Object HouseAds::ViewOf(AdKind k) const {
  if (!overlay_) return {};
  switch (k) {
    case AdKind::Banner:
      return overlay_->Find("AdBanner");
    case AdKind::MRec:
      return overlay_->Find("AdMRec");
    case AdKind::Interstitial:
      return overlay_->Find("AdInter");
    case AdKind::Rewarded:
      return overlay_->Find("AdVideo");
  }
  return {};
}

Impression HouseAds::ImpressionOf(AdKind k) const {
  return Impression{std::string("house_") + AdKindName(k), record.revenue[static_cast<int>(k)], "house", S(k).unit};
}

void HouseAds::CreateView(AdKind k, const std::string& unit, const std::string&) { Load(k, unit); }

void HouseAds::Load(AdKind k, const std::string& unit) {
  Slot& s = S(k);
  // The unit is stored even when a load is running or done, so later events carry the latest unit.
  // The check below keeps one load per kind in flight.
  s.unit = unit;
  if (s.loading || s.loaded) return;
  s.loading = true;
  After(kLoadTime, [this, k] { Finished(k); });
}

void HouseAds::Finished(AdKind k) {
  Slot& s = S(k);
  s.loading = false;
  // Being offline takes precedence over the no-fill fault; 0 means the load succeeded.
  int code = !rt_.device.Online() ? kOffline : faults.noFill ? kNoFill : 0;
  if (code) {
    // Full-screen kinds are not retried here. A view is loaded again after 10 s and, with the 0.5
    // s load time, has its next result about 10.5 s after the failure.
    Events(k).loadFailed(s.unit, code);
    // A view keeps trying on its own, as a real one refreshes.
    if (k == AdKind::Banner || k == AdKind::MRec) After(10, [this, k] { Load(k, S(k).unit); });
    return;
  }
  s.loaded = true;
  Events(k).loaded(s.unit);
  // Serves a view that was asked for before its load had finished, unless it has been hidden
  // since.
  if (s.wanted) ShowView(k, s.unit);
}

// A full-screen ad that is up makes every kind unready, whatever its slot holds.
bool HouseAds::IsReady(AdKind k, const std::string&) const { return S(k).loaded && !onScreen_; }

void HouseAds::ShowView(AdKind k, const std::string& unit) {
  Slot& s = S(k);
  // The earlier state keeps a repeated show from paying a second impression. Hiding the view and
  // showing it again does count anew.
  bool was = ViewOf(k).Shown();
  s.wanted = true;
  if (!s.loaded) {
    Load(k, unit);
    return;
  }
  if (was) return;
  ViewOf(k).Show();
  rt_.Trace("ad", std::string(AdKindName(k)) + " show");
  Events(k).displayed(s.unit, ImpressionOf(k));
  Events(k).revenuePaid(s.unit, ImpressionOf(k));
}

void HouseAds::HideView(AdKind k, const std::string&) {
  Slot& s = S(k);
  bool was = ViewOf(k).Shown();
  s.wanted = false;
  ViewOf(k).Hide();
  if (was) rt_.Trace("ad", std::string(AdKindName(k)) + " hide");
}

void HouseAds::Show(AdKind k, const std::string& unit) {
  Slot& s = S(k);
  s.unit = unit;
  if (onScreen_ == k) return;  // already up: its close answers both requests
  if (!s.loaded || onScreen_ || faults.displayFailure || !overlay_) {
    rt_.Trace("ad", std::string(AdKindName(k)) + " failed");
    Events(k).displayFailed(s.unit, ImpressionOf(k));
    return;
  }
  // The load is spent here, so the next show needs a new Load. The screen is marked as taken
  // before the events go out, so their handlers already see the ad as up.
  s.loaded = false;
  onScreen_ = k;
  ViewOf(k).Show();
  rt_.Trace("ad", std::string(AdKindName(k)) + " show");
  Events(k).displayed(s.unit, ImpressionOf(k));
  Events(k).revenuePaid(s.unit, ImpressionOf(k));
  if (k == AdKind::Rewarded) {
    rewardEarned_ = rewardHeld_ = false;
    overlay_->Start(Video(++generation_));
  }
}

// Counts down from 5 to 1 in one-second waits and grants the reward only after the last one;
// closing the ad earlier ends the run unrewarded.
Sequence HouseAds::Video(int generation) {
  Object count = overlay_->Find("AdVideoCount");
  Object runner = overlay_->Find("AdVideoRunner");
  Object bar = overlay_->Find("AdVideoBar");
  // The plane crosses the night sky while the bar fills from its left end.
  runner.SetPos({-250, 60}).MoveTo({200, 230}, Seconds(kVideoSeconds));
  // Scale and position must share one duration, or the bar's left end would drift while it fills.
  bar.SetScale({0, 1}).SetX(-234).ScaleTo({1, 1}, Seconds(kVideoSeconds)).MoveXTo(0, Seconds(kVideoSeconds));
  for (int left = static_cast<int>(kVideoSeconds); left > 0; --left) {
    std::string t = rt_.resources ? rt_.resources->Text("ad_reward_in") : "{n}";
    if (auto at = t.find("{n}"); at != std::string::npos) t.replace(at, 3, std::to_string(left));
    count.SetText(t);
    co_await Wait(Seconds(1));
    // The screen check alone is not enough: if the video is closed and another opened within the
    // same second, a rewarded ad is up again and only the generation number tells the old run to
    // stop.
    if (generation != generation_ || onScreen_ != AdKind::Rewarded) co_return;
  }
  count.SetText(rt_.resources ? rt_.resources->Text("ad_reward_done") : "");
  rewardEarned_ = true;
  if (faults.rewardAfterClose) {
    rewardHeld_ = true;
    co_return;
  }
  Events(AdKind::Rewarded).rewarded(S(AdKind::Rewarded).unit, ImpressionOf(AdKind::Rewarded));
}

void HouseAds::Close() {
  if (!onScreen_) return;
  AdKind k = *onScreen_;
  // Cleared before the hidden event, so a handler may show the next full-screen ad at once. A
  // reward normally comes before this event; a held one follows it.
  onScreen_.reset();
  ViewOf(k).Hide();
  rt_.Trace("ad", std::string(AdKindName(k)) + " hide");
  Events(k).hidden(S(k).unit, ImpressionOf(k));
  if (k == AdKind::Rewarded && rewardHeld_) {
    rewardHeld_ = false;
    Events(k).rewarded(S(k).unit, ImpressionOf(k));
  }
}

void HouseAds::Click(AdKind k) {
  Events(k).clicked(S(k).unit, ImpressionOf(k));
  OpenLink(record.link);
}

void HouseAds::OpenLink(const std::string& url) {
  if (url.empty()) return;
  rt_.Trace("link", url);
  rt_.device.OpenUrl(url);
}

void HouseAds::LaunchReviewFlow() {
  if (!overlay_) return;
  overlay_->Find("ReviewDialog").Show();
  rt_.Trace("review", "shown");
}

}  // namespace slip
