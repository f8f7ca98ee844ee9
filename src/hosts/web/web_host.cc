// The web host: the game compiled to WebAssembly inside a page (page/host.js) that draws on a
// Canvas2D, plays through WebAudio and keeps the settings in the browser's storage. The page
// fetches, decodes and draws; this side holds the game, the asset pack and the bookkeeping of
// which pictures are ready. It holds no game logic.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/resources.h"
#include "core/runtime.h"
#include "engine/host.h"
#include "engine/host_defaults.h"
#include "engine/pictures.h"
#include "engine/scene.h"
#include "game/game.h"
#include "hosts/headless/reach.h"
#include "hosts/web/locale.h"
#include "hosts/web/pack.h"

// Calls into the page. `Module.host` is the page's side of the contract (page/host.js).
// clang-format off
EM_JS(void, js_trace, (const char* kind, const char* text), {
  Module.host.trace(UTF8ToString(kind), UTF8ToString(text));
});
EM_JS(void, js_prepare, (int id, int generation, const char* svg, int size, float pxPerUnit,
                         float x, float y, float w, float h), {
  Module.host.prepare(id, generation, UTF8ToString(svg, size), pxPerUnit, x, y, w, h);
});
// `keep`: the numbers of the rasters the next scene draws again, comma-separated.
EM_JS(void, js_drop_pictures, (int generation, const char* keep), {
  Module.host.dropPictures(generation, UTF8ToString(keep));
});
EM_JS(void, js_begin, (int w, int h, int rgba), { Module.host.begin(w, h, rgba >>> 0); });
EM_JS(void, js_picture, (int id, float a, float b, float c, float d, float e, float f, float opacity), {
  Module.host.picture(id, a, b, c, d, e, f, opacity);
});
EM_JS(void, js_text, (const char* font, float size, int fill, int hasOutline, int outline, float outlineWidth,
                      const char* text, float a, float b, float c, float d, float e, float f, float opacity), {
  Module.host.text(UTF8ToString(font), size, fill >>> 0, hasOutline ? outline >>> 0 : null, outlineWidth,
                   UTF8ToString(text), a, b, c, d, e, f, opacity);
});
EM_JS(void, js_rect, (float x, float y, float w, float h, int rgba, float opacity), {
  Module.host.rect(x, y, w, h, rgba >>> 0, opacity);
});
EM_JS(void, js_end, (), { Module.host.end(); });
EM_JS(double, js_measure, (const char* font, const char* text), {
  return Module.host.measure(UTF8ToString(font), UTF8ToString(text));
});
EM_JS(int, js_has_glyphs, (const char* font, const char* text), {
  return Module.host.hasGlyphs(UTF8ToString(font), UTF8ToString(text)) ? 1 : 0;
});
EM_JS(void, js_store_load, (), { Module.host.storeLoad(); });
EM_JS(int, js_store_set, (const char* key, const char* value), {
  return Module.host.storeSet(UTF8ToString(key), UTF8ToString(value));
});
EM_JS(int, js_store_remove, (const char* key), { return Module.host.storeRemove(UTF8ToString(key)); });
EM_JS(int, js_store_clear, (), { return Module.host.storeClear(); });
EM_JS(void, js_music, (const char* clip), { Module.host.music(UTF8ToString(clip)); });
EM_JS(void, js_stop_music, (), { Module.host.stopMusic(); });
EM_JS(void, js_music_volume, (float volume), { Module.host.musicVolume(volume); });
EM_JS(void, js_effect, (const char* clip), { Module.host.effect(UTF8ToString(clip)); });
EM_JS(void, js_audio_paused, (int paused), { Module.host.audioPaused(!!paused); });
EM_JS(void, js_open_url, (const char* url), { Module.host.openUrl(UTF8ToString(url)); });
// clang-format on

namespace slip {
namespace {

constexpr float kSharpSlack = 1.25f;  // as the native renderer: a zoom tween makes a few rasters, not one a frame
constexpr double kMeasureSize = 100;  // text is measured large and scaled, so widths grow linearly
constexpr std::size_t kMaxWidths = 20000;

void Error(std::string_view text) { js_trace("error", std::string(text).c_str()); }

int Rgba(Color c) { return static_cast<int>(std::uint32_t(c.r) << 24 | std::uint32_t(c.g) << 16 | c.b << 8 | c.a); }

float ScaleOf(const Affine& m) { return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)); }

// Pictures live in the page as rasters made from the game's SVG; this side knows which are
// ready. A frame that shows a picture with no raster yet is held, whole, until it has one.
class WebRenderer final : public Renderer {
 public:
  explicit WebRenderer(PictureSource& pictures) : pictures_(pictures) {}

  // The page's canvas scales a raster well, so each picture is made once, at the screen's density.
  void Prepare(const std::vector<PictureUse>& pictures, float pxPerUnit) override {
    preparedPxPerUnit_ = pxPerUnit;
    // What the last scene had ready and this one draws again (the frame, the cast) stays; the
    // page lets the rest go now.
    if (dropping_) {
      std::string keep;
      for (const PictureUse& use : pictures)
        if (auto it = dropped_.find(use.picture);
            it != dropped_.end() && it->second.readyPxPerUnit > 0 && !it->second.failed) {
          keep += (keep.empty() ? "" : ",") + std::to_string(it->second.id);
          entries_.insert(*it);
        }
      dropped_.clear();
      dropping_ = false;
      js_drop_pictures(generation_, keep.c_str());
    }
    for (const PictureUse& use : pictures) Request(use.picture, pxPerUnit);
  }

  void DropPictures() override {
    if (dropping_) js_drop_pictures(generation_, "");  // two drops without a scene between
    dropped_ = std::move(entries_);
    entries_.clear();
    ++generation_;
    dropping_ = true;
  }

  void Draw(const DrawList& list) override {
    js_begin(list.widthPx, list.heightPx, Rgba(list.clear));
    for (const DrawItem& item : list.items) {
      switch (item.kind) {
        case DrawItem::Kind::Picture: {
          const DrawPicture& p = item.picture;
          auto it = entries_.find(p.picture);
          if (it == entries_.end() || it->second.readyPxPerUnit <= 0 || p.opacity <= 0) break;
          const Affine& m = p.m;
          js_picture(it->second.id, m.a, m.b, m.c, m.d, m.e, m.f, std::min(p.opacity, 1.0f));
          break;
        }
        case DrawItem::Kind::Text: {
          const DrawText& t = item.text;
          if (t.opacity <= 0 || t.text.empty() || !(t.size > 0)) break;
          const Affine& m = t.m;
          js_text(t.font.c_str(), t.size, Rgba(t.fill), t.outline ? 1 : 0, t.outline ? Rgba(*t.outline) : 0,
                  t.outlineWidth, t.text.c_str(), m.a, m.b, m.c, m.d, m.e, m.f, std::min(t.opacity, 1.0f));
          break;
        }
        case DrawItem::Kind::Rect: {
          const DrawRect& r = item.rect;
          if (r.opacity <= 0 || r.w <= 0 || r.h <= 0) break;
          js_rect(r.x, r.y, r.w, r.h, Rgba(r.fill), std::min(r.opacity, 1.0f));
          break;
        }
      }
    }
    js_end();
  }

  // Whether every picture of `list` has a raster; asks for the missing ones, and for sharper
  // ones where a picture is drawn much larger than its raster (that one is drawn meanwhile).
  bool Ready(const DrawList& list) {
    bool ready = true;
    for (const DrawItem& item : list.items) {
      if (item.kind != DrawItem::Kind::Picture || item.picture.opacity <= 0) continue;
      float scale = ScaleOf(item.picture.m);
      if (!(scale > 0)) continue;
      auto it = entries_.find(item.picture.picture);
      if (it == entries_.end()) {
        ++late_;
        js_trace("log", ("picture " + item.picture.picture + " was not prepared with its scene").c_str());
        // At the screen's density, so that smaller uses share the raster.
        bool small = preparedPxPerUnit_ > 0 && scale <= preparedPxPerUnit_ * kSharpSlack;
        Request(item.picture.picture, small ? preparedPxPerUnit_ : scale);
        it = entries_.find(item.picture.picture);
      }
      Entry& e = it->second;
      if (e.failed) continue;
      if (e.requestedPxPerUnit * kSharpSlack < scale) Request(item.picture.picture, scale);
      bool sharp = e.readyPxPerUnit * kSharpSlack >= scale;
      if (e.readyPxPerUnit <= 0 || (!e.shown && !sharp)) ready = false;
    }
    if (ready)
      for (const DrawItem& item : list.items)
        if (item.kind == DrawItem::Kind::Picture)
          if (auto it = entries_.find(item.picture.picture); it != entries_.end()) it->second.shown = true;
    return ready;
  }

  void Done(int id, int generation, float pxPerUnit, bool ok) {
    if (generation != generation_ || id < 0 || id >= static_cast<int>(names_.size())) return;
    auto it = entries_.find(names_[id]);
    if (it == entries_.end()) return;
    if (!ok) {
      it->second.failed = true;
      Error("picture " + names_[id] + ": the browser cannot draw its SVG");
    } else {
      it->second.readyPxPerUnit = std::max(it->second.readyPxPerUnit, pxPerUnit);
    }
  }

  float MeasureText(std::string_view font, float size, std::string_view text) override {
    if (text.empty()) return 0;
    std::string key;
    key.reserve(font.size() + 1 + text.size());
    key.append(font).append(1, '\x1f').append(text);
    auto it = widths_.find(key);
    if (it == widths_.end()) {
      if (widths_.size() > kMaxWidths) widths_.clear();
      double w = js_measure(std::string(font).c_str(), std::string(text).c_str());
      it = widths_.emplace(std::move(key), w).first;
    }
    return static_cast<float>(it->second * size / kMeasureSize);
  }

  bool HasGlyphs(std::string_view font, std::string_view text) override {
    return js_has_glyphs(std::string(font).c_str(), std::string(text).c_str()) != 0;
  }

  // Pictures drawn before they were prepared: each one held a frame back.
  int Late() const { return late_; }

 private:
  struct Entry {
    int id = -1;
    float requestedPxPerUnit = 0;
    float readyPxPerUnit = 0;  // of the sharpest raster the page has; 0: none yet
    bool shown = false;        // once on screen, it is drawn on while a sharper raster is made
    bool failed = false;
  };

  void Request(const std::string& picture, float pxPerUnit) {
    auto [it, added] = entries_.try_emplace(picture);
    Entry& e = it->second;
    if (added) {
      auto known = ids_.find(picture);
      if (known == ids_.end()) {
        known = ids_.emplace(picture, static_cast<int>(names_.size())).first;
        names_.push_back(picture);
      }
      e.id = known->second;
    }
    if (e.failed || e.requestedPxPerUnit >= pxPerUnit) return;
    std::string error;
    std::optional<std::string> svg = pictures_.Svg(picture, error);
    if (!svg) {
      e.failed = true;
      Error("picture " + picture + ": " + (error.empty() ? "no SVG" : error));
      return;
    }
    // The picture's units are its viewBox's, its origin the SVG's (0, 0); without a viewBox
    // the page takes the SVG's own size in pixels.
    float x = 0, y = 0, w = 0, h = 0;
    if (auto box = ViewBoxOf(*svg)) {
      w = box->size.x;
      h = box->size.y;
      x = box->centre.x - w / 2;
      y = -box->centre.y - h / 2;
    }
    e.requestedPxPerUnit = pxPerUnit;
    js_prepare(e.id, generation_, svg->data(), static_cast<int>(svg->size()), pxPerUnit, x, y, w, h);
  }

  PictureSource& pictures_;
  std::unordered_map<std::string, Entry> entries_;  // this scene's pictures
  std::unordered_map<std::string, Entry> dropped_;  // the last scene's, until the next prepares
  bool dropping_ = false;
  std::unordered_map<std::string, int> ids_;  // every picture's number, for the page
  std::vector<std::string> names_;
  int generation_ = 0;
  float preparedPxPerUnit_ = 0;
  int late_ = 0;
  std::unordered_map<std::string, double> widths_;
};

// The browser's storage under keys of our own prefix (the page adds it), each value written
// as "i:12", "f:0.25" or "s:text". Every value is also kept here, so a store that is blocked
// or full costs only what is not kept for the next visit.
class WebSettingsStore;
WebSettingsStore* gLoading = nullptr;  // the store that the page is filling

class WebSettingsStore final : public SettingsStore {
 public:
  void Load() {
    gLoading = this;
    js_store_load();
    gLoading = nullptr;
  }
  void Loaded(std::string_view key, std::string_view value) {
    std::string_view rest = value.substr(std::min<std::size_t>(2, value.size()));
    std::string text(rest);
    if (value.substr(0, 2) == "i:") {
      char* end = nullptr;
      long long v = std::strtoll(text.c_str(), &end, 10);
      if (!text.empty() && *end == '\0') memory_.SetInt(key, v);
    } else if (value.substr(0, 2) == "f:") {
      char* end = nullptr;
      double v = std::strtod(text.c_str(), &end);
      if (!text.empty() && *end == '\0') memory_.SetFloat(key, v);
    } else if (value.substr(0, 2) == "s:") {
      memory_.SetString(key, rest);
    }
  }

  std::optional<std::int64_t> GetInt(std::string_view key) const override { return memory_.GetInt(key); }
  std::optional<double> GetFloat(std::string_view key) const override { return memory_.GetFloat(key); }
  std::optional<std::string> GetString(std::string_view key) const override { return memory_.GetString(key); }
  bool Has(std::string_view key) const override { return memory_.Has(key); }

  void SetInt(std::string_view key, std::int64_t value) override {
    memory_.SetInt(key, value);
    Put(key, "i:" + std::to_string(value));
  }
  void SetFloat(std::string_view key, double value) override {
    memory_.SetFloat(key, value);
    char buf[40];
    std::snprintf(buf, sizeof buf, "f:%.17g", value);
    Put(key, buf);
  }
  void SetString(std::string_view key, std::string_view value) override {
    memory_.SetString(key, value);
    Put(key, "s:" + std::string(value));
  }
  void Delete(std::string_view key) override {
    memory_.Delete(key);
    Report(js_store_remove(std::string(key).c_str()), key);
  }
  void DeleteAll() override {
    memory_.DeleteAll();
    Report(js_store_clear(), "");
  }

 private:
  void Put(std::string_view key, const std::string& value) {
    Report(js_store_set(std::string(key).c_str(), value.c_str()), key);
  }
  // The page answers 0 when the storage took it, 1 when it is full, 2 when it is blocked.
  static void Report(int status, std::string_view key) {
    if (status == 0) return;
    std::string what = key.empty() ? "the settings" : "the setting " + std::string(key);
    Error("settings: the browser's storage " + std::string(status == 1 ? "is full" : "is blocked") + "; " + what +
          " is kept for this visit only");
  }

  MemorySettingsStore memory_;
};

class WebAudio final : public AudioOut {
 public:
  void PlayMusic(std::string_view clip) override { js_music(std::string(clip).c_str()); }
  void StopMusic() override { js_stop_music(); }
  void SetMusicVolume(float volume) override { js_music_volume(volume); }
  void PlayEffect(std::string_view clip) override { js_effect(std::string(clip).c_str()); }
  void SetPaused(bool paused) override { js_audio_paused(paused ? 1 : 0); }
};

// The assets are the pack's files, and the sound and fonts that the page fetches itself: those
// exist for the game, but only the page reads them.
class WebDevice final : public Device {
 public:
  WebDevice(const AssetPack& pack, std::set<std::string, std::less<>> served, std::string language, std::string region,
            std::uint64_t seed, bool online)
      : pack_(pack),
        served_(std::move(served)),
        language_(std::move(language)),
        region_(std::move(region)),
        seed_(seed),
        online_(online) {}

  std::string Language() const override { return language_; }
  std::string Region() const override { return region_; }
  bool Online() const override { return online_; }
  void OpenUrl(std::string_view url) override { js_open_url(std::string(url).c_str()); }
  std::uint64_t Seed() const override { return seed_; }
  std::optional<std::string> ReadAsset(std::string_view path) const override { return pack_.Read(path); }
  bool AssetExists(std::string_view path) const override { return pack_.Has(path) || served_.contains(path); }
  std::vector<std::string> ListAssets(std::string_view folder) const override {
    std::vector<std::string> names = pack_.List(folder);
    std::string prefix(folder);
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    if (!prefix.empty()) prefix += '/';
    for (auto it = served_.lower_bound(prefix); it != served_.end() && it->starts_with(prefix); ++it) {
      std::string_view rest = std::string_view(*it).substr(prefix.size());
      names.emplace_back(rest.substr(0, rest.find('/')));
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
  }

  void SetOnline(bool online) { online_ = online; }

 private:
  const AssetPack& pack_;
  std::set<std::string, std::less<>> served_;
  std::string language_, region_;
  std::uint64_t seed_;
  bool online_;
};

enum FrameResult { kIdle = 0, kDrew = 1, kHeld = 2 };

class WebHost {
 public:
  WebHost(AssetPack pack, std::set<std::string, std::less<>> served, std::string language, std::string region,
          std::uint64_t seed, bool online, GameOptions options, Screen screen)
      : pack_(std::move(pack)),
        device_(pack_, std::move(served), std::move(language), std::move(region), seed, online),
        renderer_(pictures_) {
    settings_.Load();
    HostServices hs;
    hs.renderer = &renderer_;
    hs.pictures = &pictures_;
    hs.settings = &settings_;
    hs.audio = &audio_;
    hs.device = &device_;
    hs.trace = [](std::string_view kind, std::string_view text) {
      js_trace(std::string(kind).c_str(), std::string(text).c_str());
    };
    game_ = std::make_unique<Game>(std::move(hs), std::move(options));
    game_->Resize(screen);
  }

  // One animation frame. A frame whose pictures are not all decoded is held back, and game
  // time stands still until it can be shown whole.
  int Frame(double seconds) {
    if (held_) {
      if (!renderer_.Ready(*held_)) return kHeld;
      renderer_.Draw(*held_);
      held_.reset();
      return kDrew;
    }
    if (!paused_) clock_ += seconds;
    game_->Step(paused_ ? 0 : seconds);
    std::optional<DrawList> list = game_->Draw();
    if (!list) return kIdle;
    if (!renderer_.Ready(*list)) {
      held_ = std::move(list);
      return kHeld;
    }
    renderer_.Draw(*list);
    return kDrew;
  }

  void Pause(bool paused) {
    paused_ = paused;
    game_->Pause(paused);
  }

  Game& game() { return *game_; }
  WebRenderer& renderer() { return renderer_; }
  WebSettingsStore& settings() { return settings_; }
  WebDevice& device() { return device_; }
  bool Held() const { return held_.has_value(); }
  // The game time that has passed since the start.
  double Clock() const { return clock_; }

 private:
  AssetPack pack_;
  WebDevice device_;
  PictureRelay pictures_;
  WebRenderer renderer_;
  WebSettingsStore settings_;
  WebAudio audio_;
  std::unique_ptr<Game> game_;
  std::optional<DrawList> held_;
  double clock_ = 0;
  bool paused_ = false;
};

std::optional<AssetPack> gPack;
std::unique_ptr<WebHost> gHost;
Screen gScreen;
std::string gAnswer;  // the last answer handed to the page; it copies it at once

const char* Answer(std::string text) {
  gAnswer = std::move(text);
  return gAnswer.c_str();
}

std::string Point(Scene& s, Vec2 units) {
  Vec2 p = s.ToPixels(units);
  return "[" + reach::Num(p.x) + "," + reach::Num(p.y) + "]";
}

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) < 0x20) continue;
    out += c;
  }
  return out + "\"";
}

// A question of the browser test, answered in JSON: where a finger would go to do what a
// walkthrough's line says. It reads what a player sees; the finger is the test's own.
std::string Query(std::string_view question) {
  std::vector<std::string> w;
  for (std::size_t at = 0; at < question.size();) {
    std::size_t end = question.find(' ', at);
    if (end == std::string_view::npos) end = question.size();
    if (end > at) w.emplace_back(question.substr(at, end - at));
    at = end + 1;
  }
  if (w.empty() || !gHost) return "{\"error\":\"no game\"}";
  Scene* scene = ActiveScene(gHost->game());
  if (!scene) return "{\"scene\":null}";
  Scene& s = *scene;
  Game& game = gHost->game();
  const std::string& c = w[0];
  if (c == "state") {
    auto flag = [](bool b) { return b ? "true" : "false"; };
    return "{\"scene\":" + Quoted(s.Name()) + ",\"settled\":" + flag(reach::Settled(game, s)) +
           ",\"held\":" + flag(gHost->Held()) + ",\"late\":" + std::to_string(gHost->renderer().Late()) +
           ",\"clock\":" + std::to_string(gHost->Clock()) + "}";
  }
  auto arrow = [&] {
    auto a = reach::OtherViewArrow(s);
    return a ? "{\"pan\":" + Point(s, *a) + "}" : std::string("{\"error\":\"the arrow cannot be tapped\"}");
  };
  if (c == "arrow") return arrow();
  if (c == "left") return reach::ShowingLeft(s) ? "{\"left\":true}" : "{\"left\":false}";
  if (c == "tap" && w.size() >= 2) {
    std::optional<std::string> arg = w.size() > 2 ? std::optional<std::string>(w[2]) : std::nullopt;
    for (auto& sp : reach::OverlaySpots(game))
      if (reach::Matches(sp, w[1], arg)) return "{\"at\":" + Point(s, sp.screen) + "}";
    for (auto& sp : reach::Spots(game, s, false))
      if (reach::Matches(sp, w[1], arg)) return "{\"at\":" + Point(s, sp.screen) + "}";
    for (auto& sp : reach::Spots(game, s, true))
      if (reach::Matches(sp, w[1], arg)) return arrow();
    return "{\"error\":\"nothing bound to " + w[1] + " can be tapped\"}";
  }
  if (c == "slot" && w.size() >= 2) {
    auto at = reach::SlotOf(s, w[1]);
    return at ? "{\"at\":" + Point(s, *at) + "}" : "{\"error\":\"no slot holds " + w[1] + "\"}";
  }
  if (c == "target" && w.size() >= 2) {
    if (auto at = reach::TargetOf(s, w[1])) return "{\"at\":" + Point(s, *at) + "}";
    return arrow();
  }
  if (c == "look" && w.size() >= 2) {
    auto line = reach::Look(s, w[1]);
    return line ? "{\"line\":" + Quoted(*line) + "}" : "{\"error\":\"no object " + w[1] + "\"}";
  }
  // Not a question: the browser test's way to every scene without playing to it.
  if (c == "load" && w.size() >= 2) {
    RuntimeOf(game).LoadScene(w[1]);
    return "{\"ok\":true}";
  }
  return "{\"error\":\"unknown question\"}";
}

}  // namespace
}  // namespace slip

using namespace slip;

extern "C" {

// The asset pack, copied from the page's download; false (with the error logged) if it is bad.
EMSCRIPTEN_KEEPALIVE int slip_pack(const char* bytes, int size) {
  std::string error;
  gPack = AssetPack::Parse(std::string(bytes, static_cast<std::size_t>(size)), error);
  if (!gPack) Error("the asset pack: " + error);
  return gPack ? 1 : 0;
}

// The font family of a language's texts.
EMSCRIPTEN_KEEPALIVE const char* slip_font_of(const char* language) {
  return Answer(ResourcesManager::FontOf(ResourcesManager::LanguageNoOf(language)));
}

EMSCRIPTEN_KEEPALIVE void slip_resize(int width, int height, int safeTop, int safeBottom) {
  gScreen = {.widthPx = width, .heightPx = height, .safe = {.topPx = safeTop, .bottomPx = safeBottom}};
  if (gHost) gHost->game().Resize(gScreen);
}

// Starts the game once the pack and the fonts are in. `languages` is the browser's list,
// comma-separated, the first being the player's; `scene` empty boots as a player does;
// `served` the asset paths of the files the page fetches itself, one a line.
EMSCRIPTEN_KEEPALIVE int slip_start(const char* languages, const char* scene, unsigned seedHigh, unsigned seedLow,
                                    int online, const char* served) {
  if (!gPack || gHost) return 0;
  std::set<std::string, std::less<>> files;
  for (std::string_view rest(served); !rest.empty();) {
    std::size_t end = std::min(rest.find('\n'), rest.size());
    if (end > 0) files.emplace(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  std::string tags(languages);
  std::string language = tags.substr(0, tags.find(','));
  GameOptions options;
  options.firstScene = scene;
  options.screen = gScreen;
  gHost = std::make_unique<WebHost>(std::move(*gPack), std::move(files), language, RegionOfTags(tags),
                                    std::uint64_t(seedHigh) << 32 | seedLow, online != 0, std::move(options), gScreen);
  gPack.reset();
  return 1;
}

// 0: nothing changed; 1: a frame was drawn; 2: the frame waits for its pictures.
EMSCRIPTEN_KEEPALIVE int slip_frame(double seconds) { return gHost ? gHost->Frame(seconds) : kIdle; }

// kind: 0 press, 1 move, 2 release, 3 cancel; in canvas pixels.
EMSCRIPTEN_KEEPALIVE void slip_pointer(int kind, float x, float y) {
  if (!gHost || kind < 0 || kind > 3) return;
  gHost->game().Pointer({.kind = static_cast<PointerKind>(kind), .xPx = x, .yPx = y, .finger = 0});
}

EMSCRIPTEN_KEEPALIVE void slip_pause(int paused) {
  if (gHost) gHost->Pause(paused != 0);
}

EMSCRIPTEN_KEEPALIVE void slip_online(int online) {
  if (gHost) gHost->device().SetOnline(online != 0);
}

EMSCRIPTEN_KEEPALIVE void slip_picture_done(int id, int generation, float pxPerUnit, int ok) {
  if (gHost) gHost->renderer().Done(id, generation, pxPerUnit, ok != 0);
}

// One stored setting, as the page reads them while the settings load.
EMSCRIPTEN_KEEPALIVE void slip_stored(const char* key, const char* value) {
  if (gLoading) gLoading->Loaded(key, value);
}

EMSCRIPTEN_KEEPALIVE const char* slip_query(const char* question) { return Answer(Query(question)); }

}  // extern "C"
