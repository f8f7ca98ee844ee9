// slipaway-replay: the real game with no window and no sound device, on a simulated clock of
// 60 frames a second. It acts only as a finger can: every tap and drag goes in as pointer events
// through the game's own hit test.
#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/runtime.h"
#include "engine/host_defaults.h"
#include "engine/scene.h"
#include "frame/ui_manager.h"
#include "game/game.h"
#include "hosts/cairo/cairo_renderer.h"
#include "hosts/common/file_settings_store.h"
#include "hosts/common/system_paths.h"
#include "hosts/desktop/desktop_device.h"

namespace fs = std::filesystem;

namespace slip {
namespace {

constexpr double kFrame = 1.0 / 60;

class ReplayDevice final : public Device {
 public:
  ReplayDevice(fs::path assets, std::string language, std::string region, std::uint64_t seed)
      : files_(std::move(assets), "en"), language_(std::move(language)), region_(std::move(region)), seed_(seed) {}
  std::string Language() const override { return language_; }
  std::string Region() const override { return region_; }
  bool Online() const override { return online; }
  void OpenUrl(std::string_view url) override { opened.emplace_back(url); }
  std::uint64_t Seed() const override { return seed_; }
  std::optional<std::string> ReadAsset(std::string_view path) const override { return files_.ReadAsset(path); }
  bool AssetExists(std::string_view path) const override { return files_.AssetExists(path); }
  std::vector<std::string> ListAssets(std::string_view folder) const override { return files_.ListAssets(folder); }

  bool online = true;
  std::vector<std::string> opened;

 private:
  DesktopDevice files_;
  std::string language_, region_;
  std::uint64_t seed_;
};

std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

struct Failure {
  std::string why;
};

class Replay {
 public:
  Replay(ReplayDevice& device, SettingsStore& settings, CairoRenderer* renderer, PictureRelay& pictures,
         Screen screen, std::string language)
      : device_(device), settings_(settings), renderer_(renderer), pictures_(pictures), screen_(screen),
        language_(std::move(language)) {}

  // Runs one command; prints its trace lines and then "ok" or "fail ...". False on fail.
  bool Run(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    if (w.empty()) return true;
    try {
      Command(w);
      std::cout << "ok" << std::endl;
      return true;
    } catch (const Failure& f) {
      std::cout << "fail " << f.why << std::endl;
      return false;
    }
  }

 private:
  void Command(const std::vector<std::string>& w) {
    const std::string& c = w[0];
    auto arg = [&](size_t i) -> const std::string& {
      if (i >= w.size()) throw Failure{c + " wants more words"};
      return w[i];
    };
    auto number = [&](size_t i) {
      try {
        return std::stod(arg(i));
      } catch (...) {
        throw Failure{"'" + arg(i) + "' is not a number"};
      }
    };
    if (c == "store") {
      settings_.SetInt(arg(1), static_cast<std::int64_t>(number(2)));
    } else if (c == "boot" || c == "scene") {
      Start(c == "boot" ? "" : arg(1));
    } else if (c == "wait") {
      Frames(static_cast<int>(std::lround(number(1) / kFrame)));
    } else if (c == "settle") {
      Settle();
    } else if (c == "tap") {
      Tap(arg(1), w.size() > 2 ? std::optional<std::string>(w[2]) : std::nullopt);
    } else if (c == "drag") {
      Drag(arg(1), arg(2));
    } else if (c == "pan") {
      Pan(arg(1));
    } else if (c == "actions") {
      Actions();
    } else if (c == "look") {
      Object o = Need().Find(arg(1));
      if (!o) throw Failure{"no object " + arg(1)};
      Vec2 p = o.Pos();
      std::cout << "object " << arg(1) << (o.Shown() ? " shown " : " hidden ") << Num(p.x) << " " << Num(p.y) << "\n";
    } else if (c == "press" || c == "move" || c == "release") {
      PointerKind k = c == "press" ? PointerKind::Press : c == "move" ? PointerKind::Move : PointerKind::Release;
      Need();
      game_->Pointer({k, static_cast<float>(number(1)), static_cast<float>(number(2)), 0});
      Frames(1);
    } else if (c == "network") {
      device_.online = arg(1) == "on";
    } else if (c == "pause" || c == "resume") {
      Need();
      game_->Pause(c == "pause");
      paused_ = c == "pause";
    } else if (c == "shot") {
      Shot(arg(1));
    } else {
      throw Failure{"unknown command " + c};
    }
  }

  void Start(const std::string& scene) {
    game_.reset();
    HostServices hs;
    hs.renderer = renderer_;
    hs.pictures = &pictures_;
    hs.settings = &settings_;
    hs.audio = &audio_;
    hs.device = &device_;
    hs.trace = [this](std::string_view kind, std::string_view text) {
      if (kind == "log") return;
      char clock[32];
      std::snprintf(clock, sizeof clock, "%.2f", clock_);
      std::cout << clock << " " << kind << " " << text << "\n";
    };
    GameOptions opt;
    opt.language = language_;
    opt.firstScene = scene;
    game_ = std::make_unique<Game>(std::move(hs), std::move(opt));
    game_->Resize(screen_);
  }

  Scene& Need() {
    if (!game_) throw Failure{"the game has not started: boot or scene first"};
    Scene* s = ActiveScene(*game_);
    if (!s) throw Failure{"no scene is on screen"};
    return *s;
  }

  void Frames(int n) {
    if (!game_) throw Failure{"the game has not started: boot or scene first"};
    for (int i = 0; i < n; ++i) {
      clock_ += kFrame;
      game_->Step(paused_ ? 0 : kFrame);
    }
    std::cout.flush();
  }

  // Whether something stands in the player's way.
  bool Busy(Scene& s) {
    auto shown = [&](const char* name) { return s.Find(name).ShownInTree(); };
    if (shown("SceneLoadPanel") || shown("BlockPanel") || shown("fadePanel") || shown("FadePanel")) return true;
    if (auto* ui = s.FindBehaviour<UIManager>()) {
      if (ui->RightBtnTapped || ui->LeftBtnTapped) return true;
      float x = s.Find("Background").Pos().x;
      if (std::fabs(std::fabs(x) - 360) > 0.01f) return true;
    }
    return false;
  }

  bool Arrived(Scene& s) {
    if (s.Find("DialogPanel").ShownInTree()) return true;
    return s.Find("RetryBtn2").ShownInTree() || s.Find("RetryBtn3").ShownInTree();
  }

  void Settle() {
    Scene* start = &Need();
    std::string name = start->Name();
    Frames(1);
    for (int i = 0; i < 60 * 60; ++i) {
      Scene& s = Need();
      if (s.Name() != name || &s != start) return;
      if (Arrived(s) || !Busy(s)) return;
      Frames(1);
    }
    throw Failure{"still busy after 60 s"};
  }

  Vec2 ToPx(Vec2 u) { return Need().ToPixels(u); }

  void Finger(PointerKind k, Vec2 units) {
    Vec2 p = ToPx(units);
    game_->Pointer({k, p.x, p.y, 0});
  }

  // The spots a finger can reach now; with `other`, as they would be in the other view.
  std::vector<TapSpot> Spots(bool other) {
    Scene& s = Need();
    if (!other) return s.TapSpots();
    Object bg = s.Find("Background");
    Vec2 was = bg.Pos();
    bg.SetX(was.x > 0 ? -360 : 360);
    auto spots = s.TapSpots();
    bg.SetPos(was);
    // The arrows and panels don't move with the view: only what lies on the backdrop counts.
    std::vector<TapSpot> out;
    for (auto& sp : spots) {
      for (Object p = sp.object.Parent(); p; p = p.Parent())
        if (p == bg) {
          out.push_back(sp);
          break;
        }
    }
    return out;
  }

  static bool Matches(const TapSpot& s, const std::string& h, const std::optional<std::string>& a) {
    return s.handler == h && (!a || s.arg.Show() == *a || s.arg.word == *a);
  }

  void TapAt(Vec2 p) {
    Finger(PointerKind::Press, p);
    Frames(1);
    Finger(PointerKind::Release, p);
    Frames(1);
  }

  void Tap(const std::string& h, const std::optional<std::string>& a) {
    for (auto& s : Spots(false))
      if (Matches(s, h, a)) return TapAt(s.screen);
    for (auto& s : Spots(true))
      if (Matches(s, h, a)) {
        PanOther();
        for (auto& t : Spots(false))
          if (Matches(t, h, a)) return TapAt(t.screen);
      }
    throw Failure{"nothing bound to " + h + (a ? " " + *a : "") + " can be tapped"};
  }

  void PanOther() {
    Scene& s = Need();
    bool right = s.Find("Background").Pos().x > 0;
    const char* handler = right ? "TapRightBtn" : "TapLeftBtn";
    for (auto& sp : s.TapSpots())
      if (sp.handler == handler) {
        TapAt(sp.screen);
        Settle();
        return;
      }
    throw Failure{std::string("the arrow (") + handler + ") cannot be tapped"};
  }

  void Pan(const std::string& side) {
    if (side != "left" && side != "right") throw Failure{"pan left or pan right"};
    Scene& s = Need();
    bool showingLeft = s.Find("Background").Pos().x > 0;
    if ((side == "left") == showingLeft) PanOther();
    PanOther();
  }

  std::optional<Vec2> SlotOf(const std::string& item) {
    Scene& s = Need();
    auto* ui = s.FindBehaviour<UIManager>();
    if (!ui) return std::nullopt;
    for (int i = 1; i <= 5; ++i) {
      auto* d = ui->Slot(i);
      Object slot = s.Find("Item" + std::to_string(i));
      if (d && d->myName == item && slot.ShownInTree()) {
        auto box = s.ScreenBoxOf(slot);
        if (box && s.HitTest(box->centre) == slot) return box->centre;
      }
    }
    return std::nullopt;
  }

  std::optional<Vec2> TargetOf(const std::string& tag) {
    Scene& s = Need();
    for (Object t : s.DropTargets()) {
      if (t.Tag() != tag) continue;
      auto box = s.ScreenAreaOf(t);
      if (box && std::fabs(box->centre.x) < 360 && std::fabs(box->centre.y) < s.ViewHeight() / 2) return box->centre;
    }
    return std::nullopt;
  }

  void Drag(const std::string& item, const std::string& tag) {
    if (!SlotOf(item)) throw Failure{"no slot of the item bar holds " + item + " where a finger reaches it"};
    auto to = TargetOf(tag);
    if (!to) {
      PanOther();
      to = TargetOf(tag);
      if (!to) throw Failure{"no target tagged " + tag + " is on screen in either view"};
    }
    auto from = SlotOf(item);
    if (!from) throw Failure{"the slot of " + item + " cannot be reached"};
    Finger(PointerKind::Press, *from);
    Frames(1);
    const int steps = 12;
    for (int i = 1; i <= steps; ++i) {
      float t = static_cast<float>(i) / steps;
      Finger(PointerKind::Move, {from->x + (to->x - from->x) * t, from->y + (to->y - from->y) * t});
      Frames(1);
    }
    Finger(PointerKind::Release, *to);
    Frames(1);
  }

  void Actions() {
    Scene& s = Need();
    std::vector<std::string> lines;
    auto add = [&](std::string l) {
      if (std::find(lines.begin(), lines.end(), l) == lines.end()) lines.push_back(std::move(l));
    };
    for (bool other : {false, true})
      for (auto& sp : Spots(other)) add("can tap " + sp.handler + (sp.arg.kind == Arg::Kind::None ? "" : " " + sp.arg.Show()));
    if (auto* ui = s.FindBehaviour<UIManager>())
      for (int i = 1; i <= 5; ++i)
        if (auto* d = ui->Slot(i); d && d->myName && s.Find("Item" + std::to_string(i)).ShownInTree())
          add("can drag " + *d->myName);
    for (Object t : s.DropTargets()) add("can drop " + t.Tag());
    for (auto& l : lines) std::cout << l << "\n";
  }

  void Shot(const std::string& file) {
    Need();
    if (!renderer_) throw Failure{"no renderer"};
    Scene& s = Need();
    renderer_->Draw(s.Draw());
    if (!renderer_->WritePng(file)) throw Failure{"cannot write " + file};
  }

  ReplayDevice& device_;
  SettingsStore& settings_;
  CairoRenderer* renderer_;
  PictureRelay& pictures_;
  SilentAudio audio_;
  Screen screen_;
  std::string language_;
  std::unique_ptr<Game> game_;
  double clock_ = 0;
  bool paused_ = false;
};

fs::path DefaultAssets() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  for (fs::path p = ec ? fs::current_path() : self.parent_path(); !p.empty(); p = p.parent_path()) {
    if (fs::exists(p / "assets" / "scenes")) return p / "assets";
    if (p == p.root_path()) break;
  }
  return fs::current_path() / "assets";
}

int Main(int argc, char** argv) {
  CLI::App app{"Plays the game without a window, from commands, one a line."};
  std::string language = "en", size = "720x1280", safe = "0,0", region = "other", dataDir, file, assets;
  std::uint64_t seed = 1;
  app.add_option("--language", language, "ja, en, zh-Hans, zh-Hant, ko or any other language tag");
  app.add_option("--size", size, "the screen in pixels, WIDTHxHEIGHT");
  app.add_option("--safe-area", safe, "the screen's unsafe top and bottom, in pixels: TOP,BOTTOM");
  app.add_option("--region", region, "eu or other")->check(CLI::IsMember({"eu", "other"}));
  app.add_option("--seed", seed, "the seed of every random choice");
  app.add_option("--data-dir", dataDir, "where progress is kept; without it nothing is stored");
  app.add_option("--assets", assets, "the game's assets folder");
  app.add_option("FILE", file, "commands to run; standard input without it");
  CLI11_PARSE(app, argc, argv);

  Screen screen;
  if (std::sscanf(size.c_str(), "%dx%d", &screen.widthPx, &screen.heightPx) != 2 || screen.widthPx <= 0 ||
      screen.heightPx <= 0) {
    std::cerr << "--size wants WIDTHxHEIGHT, like 720x1280, not '" << size << "'\n";
    return 2;
  }
  if (std::sscanf(safe.c_str(), "%d,%d", &screen.safe.topPx, &screen.safe.bottomPx) != 2) {
    std::cerr << "--safe-area wants TOP,BOTTOM in pixels, like 88,34, not '" << safe << "'\n";
    return 2;
  }
  fs::path assetDir = assets.empty() ? DefaultAssets() : fs::path(assets);
  if (!fs::exists(assetDir / "scenes")) {
    std::cerr << "no game assets at " << assetDir << "\n";
    return 2;
  }
  ReplayDevice device(assetDir, language, region, seed);
  std::unique_ptr<SettingsStore> settings;
  if (dataDir.empty())
    settings = std::make_unique<MemorySettingsStore>();
  else
    settings = std::make_unique<FileSettingsStore>(dataDir, [](std::string_view m) {
      std::cout << "0.00 error " << m << "\n";
    });
  PictureRelay pictures;
  CairoRenderer::Options options;
  options.cacheFolder = CacheFolder() / "fontconfig";
  options.onError = [](std::string_view m) { std::cout << "error " << m << "\n"; };
  CairoRenderer renderer(pictures, assetDir, options);
  Replay replay(device, *settings, &renderer, pictures, screen, language);

  std::ifstream in;
  if (!file.empty()) {
    in.open(file);
    if (!in) {
      std::cerr << "cannot read " << file << "\n";
      return 2;
    }
  }
  std::istream& src = file.empty() ? std::cin : in;
  for (std::string line; std::getline(src, line);) {
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    if (!replay.Run(line) && !file.empty()) return 1;
  }
  return 0;
}

}  // namespace
}  // namespace slip

int main(int argc, char** argv) { return slip::Main(argc, argv); }
