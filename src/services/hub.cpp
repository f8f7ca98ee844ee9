/*
 * Wires the service layer together and fills it from TOML records. The constructor connects the
 * members to one another, AttachOverlay gives the clock its time source, and the loaders turn
 * records into initialisers, a consent checker and adapters. They share three helpers: Group
 * parses a file, EachRecord walks an array in it and reports a bad record without stopping, and
 * Need enforces a required string. The hub owns what the loaders build and hands out plain
 * pointers, which the next call of the same loader invalidates.
 */
#include "services/hub.h"

#include <toml++/toml.h>

#include "core/runtime.h"
#include "engine/scene.h"

namespace slip {

double OverlayClock::Now() const { return scene ? scene->Time() : 0; }

// Without a scene the call is dropped, not queued: work scheduled before AttachOverlay does not
// run later.
void OverlayClock::After(double s, std::function<void()> call) {
  if (scene) scene->After(Seconds(s), std::move(call));
}

// Members are built in the order the header declares them, not the order listed here. The clock
// and the two files must stay declared ahead of the services that take them.
ServiceHub::ServiceHub(Runtime& r, std::filesystem::path folder)
    : rt(r),
      revenue(r, analyticsManager),
      ads(adsManager),
      analytics(analyticsManager, revenue),
      analyticsFile(folder, "analytics.jsonl"),
      attributionFile(folder, "attribution.jsonl"),
      houseAds(r, folder),
      gameAnalytics(r, clock, analyticsFile),
      attribution(r, attributionFile),
      bridge(attribution, attribution),
      review(houseAds) {
  // The bridge is declared after revenue and analytics, so it can't go to their constructors; they
  // get its address once everything exists.
  revenue.attribution = &bridge;
  analytics.tokens = &bridge;
}

ServiceHub::~ServiceHub() = default;

void ServiceHub::AttachOverlay(Scene* overlay) {
  clock.scene = overlay;
  houseAds.Attach(overlay);
}

namespace {

// The records of one group, from its file; nullopt when the group has none.
std::optional<toml::table> Group(Runtime& rt, const char* file) {
  // For "ads" this reads "services/ads.toml", while messages put "assets/" in front so that they
  // show the path as an author sees it.
  std::string path = std::string("services/") + file + ".toml";
  auto text = rt.device.ReadAsset(path);
  // An absent file is a normal, silent case; a file that doesn't parse is reported below, and
  // callers get nullopt for both.
  if (!text) return std::nullopt;
  try {
    return toml::parse(*text, "assets/" + path);
  } catch (const toml::parse_error& e) {
    rt.Error("assets/" + path + ":" + std::to_string(e.source().begin.line) + ": " + std::string(e.description()));
    return std::nullopt;
  }
}

// Throws when the key is absent or its value is not a string; an empty string passes. Call it
// inside an EachRecord callback, which catches the exception and skips the record.
std::string Need(const toml::table& t, const char* key, const std::string& where) {
  auto v = t[key].value<std::string>();
  if (!v) throw std::runtime_error(where + " has no " + key);
  return *v;
}

// Calls f for each table of the named array. An exception from f costs that one record and the
// loop goes on, but whatever f changed before throwing stays, so callbacks store their result
// last.
template <class F>
void EachRecord(Runtime& rt, const char* file, const char* array, F f) {
  auto g = Group(rt, file);
  if (!g) return;
  auto* list = (*g)[array].as_array();
  // A missing key, or a value that is not an array, counts as no records and is not reported.
  if (!list) return;
  int n = 0;
  for (auto& node : *list) {
    // Counts from 1 and includes broken records, so the number matches the position in the file:
    // the second adapter in ads.toml is "assets/services/ads.toml adapter 2".
    std::string where = std::string("assets/services/") + file + ".toml " + array + " " + std::to_string(++n);
    try {
      auto* t = node.as_table();
      if (!t) throw std::runtime_error(where + " is not a table");
      f(*t, where);
    } catch (const std::exception& e) {
      rt.Error(std::string("___broken record skipped: ") + e.what());
    }
  }
}

}  // namespace

// Replaces both lists, so pointers from an earlier Initializers() call dangle afterwards.
void ServiceHub::LoadInitializers() {
  initializers.clear();
  atpList.clear();
  auto log = [this](std::string_view m) { rt.Log(m); };
  auto error = [this](std::string_view m) { rt.Error(m); };
  EachRecord(rt, "initialize", "initializer", [&](const toml::table& t, const std::string& where) {
    std::string type = Need(t, "type", where);
    std::string name = t["name"].value_or(type);
    std::unique_ptr<SDKInitializer> i;
    // Each branch checks its own required keys through Need, so a missing one rejects the record
    // before anything is stored. The optional flags default to true.
    if (type == "MediationInitializer")
      i = std::make_unique<MediationInitializer>(name, houseAds, Need(t, "sdk_key", where));
    else if (type == "TokenAttributionInitializer")
      i = std::make_unique<TokenAttributionInitializer>(name, attribution, Need(t, "app_token", where),
                                                        t["sandbox"].value_or(true));
    else if (type == "SocialNetworkInitializer")
      i = std::make_unique<SocialNetworkInitializer>(name, social);
    else if (type == "CloudMessagingInitializer")
      i = std::make_unique<CloudMessagingInitializer>(name, messaging, log, error);
    else if (type == "AnalyticsServiceInitializer")
      i = std::make_unique<AnalyticsServiceInitializer>(name, gameAnalytics, houseAds,
                                                        t["is_game_set_custom_user_id"].value_or(true));
    else if (type == "NamedAttributionInitializer")
      i = std::make_unique<NamedAttributionInitializer>(name, attribution, houseAds, Need(t, "api_key", where));
    else
      throw std::runtime_error(where + ": no initialiser of type " + type);
    // Reached only by a record that was built completely, which keeps the two lists the same
    // length and in the same order. Initialisers without an id add -1.
    atpList.push_back(i->GetATPID());
    initializers.push_back(std::move(i));
  });
}

std::vector<SDKInitializer*> ServiceHub::Initializers() const {
  std::vector<SDKInitializer*> out;
  for (auto& i : initializers) out.push_back(i.get());
  return out;
}

// The first usable record wins: a broken one leaves checker_ empty, so the next gets its turn. The
// old checker is destroyed at once, so whoever holds its pointer needs the new one.
PrivacyCheckTool* ServiceHub::LoadChecker() {
  checker_.reset();
  EachRecord(rt, "privacy", "checker", [&](const toml::table& t, const std::string& where) {
    // Once a checker exists, later records are passed over without even a look at their type.
    if (checker_) return;
    if (Need(t, "type", where) != "MediationPrivacyCheckTool")
      throw std::runtime_error(where + ": no checker of that type");
    checker_ = std::make_unique<MediationPrivacyCheckTool>(houseAds, Need(t, "sdk_key", where));
  });
  return checker_.get();
}

MobileAdsSDKAdapter* ServiceHub::LoadAdsAdapter() {
  adsAdapter_.reset();
  AdUnitDeps deps{houseAds, clock, applicationPause, &gameAnalytics, &attribution, "house"};
  EachRecord(rt, "ads", "adapter", [&](const toml::table& t, const std::string& where) {
    if (adsAdapter_) return;
    if (Need(t, "type", where) != "MediationAdsAdapter") throw std::runtime_error(where + ": no adapter of that type");
    auto a = std::make_unique<MediationAdsAdapter>();
    // A platform without a table keeps the default ids; a table that lacks a key gives an empty id
    // for that kind.
    auto ids = [&](const char* key, AdUnitIds& out) {
      if (auto* s = t[key].as_table()) {
        out.inter = (*s)["inter"].value_or("");
        out.banner = (*s)["banner"].value_or("");
        out.reward = (*s)["reward"].value_or("");
        out.mrec = (*s)["mrec"].value_or("");
      }
    };
    ids("android", a->android);
    ids("ios", a->iOS);
    // A unit is created only if its table is present, even an empty one; otherwise its pointer
    // stays unset.
    if (auto* b = t["banner"].as_table())
      a->bannerAd = std::make_unique<BannerUnit>(deps, (*b)["position"].value_or(""));
    if (auto* m = t["mrec"].as_table()) a->mRecAd = std::make_unique<MRecUnit>(deps, (*m)["position"].value_or(""));
    if (auto* i = t["inter"].as_table()) {
      // Only "interval" selects the timed unit, with 60 and false as defaults; a missing or
      // different type gives the plain one.
      if ((*i)["type"].value_or(std::string()) == "interval")
        a->interAd = std::make_unique<IntervalInterUnit>(deps, (*i)["interval"].value_or(60),
                                                         (*i)["wait_start"].value_or(false));
      else
        a->interAd = std::make_unique<InterUnit>(deps);
    }
    if (t["reward"].as_table()) a->rewardAd = std::make_unique<RewardUnit>(deps);
    adsAdapter_ = std::move(a);
  });
  // The house table sits beside the adapter records, so it is read separately and applies even
  // when no adapter was loaded.
  if (auto g = Group(rt, "ads"))
    if (auto* h = (*g)["house"].as_table()) {
      // The indices follow AdKind: banner 0, mrec 1, interstitial 2, rewarded 3. Reordering that
      // enum means revisiting these lines.
      houseAds.record.revenue[0] = (*h)["banner_revenue"].value_or(0.0);
      houseAds.record.revenue[1] = (*h)["mrec_revenue"].value_or(0.0);
      houseAds.record.revenue[2] = (*h)["inter_revenue"].value_or(0.0);
      houseAds.record.revenue[3] = (*h)["reward_revenue"].value_or(0.0);
      houseAds.record.link = (*h)["link"].value_or("");
    }
  return adsAdapter_.get();
}

AnalyticsSDKAdapter* ServiceHub::LoadAnalyticsAdapter() {
  analyticsAdapter_.reset();
  EachRecord(rt, "analytics", "adapter", [&](const toml::table& t, const std::string& where) {
    if (analyticsAdapter_) return;
    if (Need(t, "type", where) != "AnalyticsServiceAdapter")
      throw std::runtime_error(where + ": no adapter of that type");
    analyticsAdapter_ = std::make_unique<AnalyticsServiceAdapter>(gameAnalytics);
  });
  // These settings go to the façade, the bridge and the house ads, and are applied whether or not
  // an adapter record was accepted.
  if (auto g = Group(rt, "analytics")) {
    if (auto* a = (*g)["attribution"].as_table()) {
      // A token that is not a string is skipped silently; the others are stored under their key,
      // replacing an equal one.
      if (auto* tokens = (*a)["stage_tokens"].as_table())
        for (auto& [k, v] : *tokens)
          if (auto s = v.value<std::string>()) analytics.stageTokens[std::string(k.str())] = *s;
      bridge.namedApiKey = (*a)["named_api_key"].value_or("");
    }
    if (auto* r = (*g)["review"].as_table()) houseAds.record.storePage = (*r)["store_page"].value_or("");
  }
  return analyticsAdapter_.get();
}

// The address of revenue is the owner key in each kind's signal, so a repeated call replaces the
// subscription and an impression is not counted twice.
void ServiceHub::SubscribeRevenue() {
  for (AdKind k : {AdKind::Banner, AdKind::MRec, AdKind::Interstitial, AdKind::Rewarded})
    houseAds.Events(k).revenuePaid.Add(
        &revenue, [this](const std::string&, const Impression& i) { revenue.SaveRevenue(i.revenue); });
}

}  // namespace slip
