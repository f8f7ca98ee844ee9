/*
 * Runs the start-up as a set of flags that callbacks set and Poll reads. The boot scene waits for
 * a connection, calls Begin, then polls every 0.1 s until the adapters are bound, runs the ready
 * actions and moves on. Consent and initialisers may answer at once, late or not at all; the done
 * flags make the first outcome count, be it an answer, an exception or the time limit. The loading
 * dots and the offline panel run beside this as behaviours of their own.
 */
#include "boot/boot.h"

#include <memory>

namespace slip {

// The next scene in build order; the title decides where play goes on.
std::string SceneAfterBoot(Runtime&) { return "Title"; }

// ---- The service start-up ----

void ServiceStartup::Begin(double now) {
  // A repeated call does nothing, so the consent step and the initialisers are not started twice.
  if (begun_) return;
  begun_ = true;
  auto& hub = ctx_.hub;
  hub.privacy.development = ctx_.rt.development;
  hub.LoadInitializers();
  consentSince_ = now;
  hub.privacy.Initialize(hub.LoadChecker(), hub.atpList, [this, now] {
    // After Poll has given up on the consent, a late answer must not start the initialisers a
    // second time. The callback holds this object's address, so the object has to outlive it.
    if (consentDone_) return;
    consentDone_ = true;
    StartInitializers(now);
  });
}

void ServiceStartup::StartInitializers(double now) {
  auto& hub = ctx_.hub;
  started_ = true;
  initSince_ = now;
  // Sized before the first Initialize, because an initialiser may call back from inside that call
  // and Finish ignores an index beyond the list.
  pending_.assign(hub.initializers.size(), {});
  for (size_t i = 0; i < hub.initializers.size(); ++i) {
    SDKInitializer& init = *hub.initializers[i];
    ctx_.rt.Log("___" + init.Printed() + " initialize");
    try {
      init.Initialize(hub.privacy.IsOptIn(init.GetATPID()), [this, i](std::exception_ptr e) { Finish(i, e); });
    } catch (...) {
      // A throw counts as a failed answer. If the initialiser had already answered before
      // throwing, Finish ignores this one.
      Finish(i, std::current_exception());
    }
  }
}

void ServiceStartup::Finish(size_t i, std::exception_ptr error) {
  if (i >= pending_.size() || pending_[i].done) return;  // an answer after the time limit
  pending_[i].done = true;
  SDKInitializer& init = *ctx_.hub.initializers[i];
  if (error) {
    std::string why;
    // Rethrowing is how the message is read from an exception_ptr; an exception of another type is
    // logged without a reason.
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      why = std::string(": ") + e.what();
    } catch (...) {
    }
    ctx_.rt.Error("___" + init.Printed() + " initialize failed" + why);
    return;
  }
  bool on = ctx_.hub.privacy.IsOptIn(init.GetATPID());
  ctx_.rt.Log("___" + init.Printed() + " initialized with optInFlag:" + (on ? "True" : "False"));
}

bool ServiceStartup::Poll(double now) {
  auto& hub = ctx_.hub;
  if (hub.bound) return true;
  if (!begun_) return false;
  if (!consentDone_) {
    // A form on screen waits for the player; a service that stays silent does not hold the boot.
    if (hub.houseAds.ConsentFormOnScreen()) consentSince_ = now;
    // The clock restarts on each poll that sees the form: if the form was last seen at 40, the
    // boot gives up at 50.
    if (now - consentSince_ < kServiceLimit) return false;
    ctx_.rt.Error("___the consent checker did not answer within 10 s; every service is opted out");
    hub.privacy.GiveUp();
    consentDone_ = true;
    StartInitializers(now);
  }
  // With no initialisers this stays true and the binding follows in the same poll.
  bool all = true;
  for (auto& p : pending_) all = all && p.done;
  if (!all && now - initSince_ >= kServiceLimit) {
    for (size_t i = 0; i < pending_.size(); ++i) {
      if (pending_[i].done) continue;
      // Marked first, so that an answer arriving after the opt-out is dropped by Finish.
      pending_[i].done = true;
      SDKInitializer& init = *hub.initializers[i];
      ctx_.rt.Error("___" + init.Printed() + " did not answer within 10 s; opted out");
      init.OptOut();
    }
    all = true;
  }
  if (!all) return false;
  Bind();
  return true;
}

void ServiceStartup::Bind() {
  auto& hub = ctx_.hub;
  // Set before the work, so a binding that throws is logged and not tried again, and the boot
  // still goes on.
  hub.bound = true;
  try {
    if (auto* a = hub.LoadAdsAdapter()) hub.adsManager.SetAction(*a);
    if (auto* a = hub.LoadAnalyticsAdapter()) hub.analyticsManager.SetAction(*a);
    hub.SubscribeRevenue();
  } catch (const std::exception& e) {
    ctx_.rt.Error(std::string("___binding the services failed: ") + e.what());
  }
}

void ServiceStartup::RunReadyActions() {
  // An action may add to or clear the hub's list while it runs, which would break a loop over the
  // list itself.
  auto copy = ctx_.hub.readyActions;
  for (auto& a : copy) {
    try {
      if (a) a();
    } catch (const std::exception& e) {
      ctx_.rt.Error(std::string("___a ready action failed: ") + e.what());
    } catch (...) {
      ctx_.rt.Error("___a ready action failed");
    }
  }
}

// ---- The boot scene ----

void SDKLoadSceneManager::Start() { scene_.Start(Boot()); }

Sequence SDKLoadSceneManager::Boot() {
  while (!ctx_.rt.device.Online()) {
    ctx_.rt.Log("___Offline...Recconecting");
    co_await Wait(Seconds(0.1));
  }
  startup_.Begin(scene_.Time());
  while (!startup_.Poll(scene_.Time())) co_await Wait(Seconds(0.1));
  startup_.RunReadyActions();
  // If the scene clock reads 1.2 when the services are ready, the default minimum of 3 leaves 1.8
  // to wait; past 3 there is no wait.
  double left = minLoadTime - scene_.Time();
  if (left > 0) co_await Wait(Seconds(left));
  ctx_.hub.readyActions.clear();
  ctx_.rt.LoadScene(SceneAfterBoot(ctx_.rt));
}

void LoadScreen::Start() { scene_.Start(IncrementDot()); }

Sequence LoadScreen::IncrementDot() {
  Object text = scene_.Find("loadingText");
  std::string base = ctx_.resources().Text("now_loading");
  dotCount = 0;
  for (;;) {
    text.SetText(base + std::string(static_cast<size_t>(dotCount), '.'));
    // Shows no dots, then one, two and three, then starts again.
    dotCount = dotCount >= 3 ? 0 : dotCount + 1;
    co_await Wait(Seconds(dotIncrementTime));
  }
}

void ConnectionTest::Update() {
  bool online = ctx_.rt.device.Online();
  // Acts only on a change. The flag starts as online, so a device that is offline from the start
  // gets the panel on the first update.
  if (online == shownOnline_) return;
  shownOnline_ = online;
  scene_.Find("OfflinePanel").SetShown(!online);
  if (!online) isOfflined_ = true;
  if (online && isOfflined_) tracked_ = true;
  ctx_.rt.Trace("network", online ? "on" : "off");
}

void AddBootBehaviours(Scene& boot, GameContext& ctx, ServiceStartup& startup) {
  boot.AddBehaviour(std::make_unique<SafeAreaBehaviour>(boot));
  boot.AddBehaviour(std::make_unique<SDKLoadSceneManager>(boot, ctx, startup));
  boot.AddBehaviour(std::make_unique<LoadScreen>(boot, ctx));
}

void AddOverlayBehaviours(Scene& overlay, GameContext& ctx) {
  overlay.AddBehaviour(std::make_unique<SafeAreaBehaviour>(overlay));
  overlay.AddBehaviour(std::make_unique<ConnectionTest>(overlay, ctx));
}

}  // namespace slip
