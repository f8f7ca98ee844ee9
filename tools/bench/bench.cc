// slipaway-bench ASSETS [WALKTHROUGHS]: the game's figures at 720x1280 on the software renderer.
// Launch to the first frame; each scene's load, its pictures rasterised included; a frame of a
// view move; an idle stage's cost; the peak memory of each of two passes through every scene, as
// one player's game; and, given the walkthroughs, the whole game played through without drawing.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/runtime.h"
#include "engine/host_defaults.h"
#include "engine/scene.h"
#include "game/game.h"
#include "hosts/cairo/cairo_renderer.h"
#include "hosts/desktop/desktop_device.h"
#include "hosts/headless/playthrough.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace slip {
namespace {

constexpr double kFrame = 1.0 / 60;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The most memory the process has held since it started or since the last ResetPeak.
double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;  // in kB
  return 0;
}

bool ResetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.close();
  return bool(clear);
}

bool IsStage(const std::string& name) { return name.rfind("Stage", 0) == 0 && name != "StageSelect"; }

// The order a player who has cleared the game meets the scenes in, playing it again: the title
// leads to the stage select, which replays the opening and then each stage in turn; a chain's
// scenes come after the stage that leads into it, its ending last.
std::tuple<int, std::string> PlayOrder(const std::string& name) {
  if (name == "Boot") return {-4, ""};
  if (name == "Title") return {-3, ""};
  if (name == "StageSelect") return {-2, ""};
  if (name == "Opening") return {-1, ""};
  if (name == "Stage0") return {24, ""};  // the chain of stage 24 opens with it
  if (name == "Ending") return {24, "~"};
  if (name == "Ending2") return {54, "~"};
  size_t end = 5;
  while (end < name.size() && std::isdigit(static_cast<unsigned char>(name[end]))) ++end;
  return {IsStage(name) && end > 5 ? std::stoi(name.substr(5, end - 5)) : 1000, "a" + name.substr(end)};
}

// The game with everything a host gives it; the renderer draws what the game hands it.
struct Bench {
  explicit Bench(const fs::path& assets) : device(assets, "en"), renderer(pictures, assets) {
    HostServices hs;
    hs.renderer = &renderer;
    hs.pictures = &pictures;
    hs.settings = &settings;
    hs.device = &device;
    game.emplace(std::move(hs), GameOptions{});
    game->Resize({720, 1280, {}});
  }
  // One frame as the desktop host runs it; true if something was drawn.
  bool Frame(double seconds = kFrame) {
    game->Step(seconds);
    if (auto list = game->Draw()) {
      renderer.Draw(*list);
      return true;
    }
    return false;
  }
  void Tap(const std::string& handler) {
    Scene* s = ActiveScene(*game);
    for (auto& spot : s->TapSpots())
      if (spot.handler == handler) {
        Vec2 p = s->ToPixels(spot.screen);
        game->Pointer({PointerKind::Press, p.x, p.y, 0});
        game->Pointer({PointerKind::Release, p.x, p.y, 0});
        return;
      }
  }

  DesktopDevice device;
  MemorySettingsStore settings;
  PictureRelay pictures;
  CairoRenderer renderer;
  std::optional<Game> game;
};

struct Pass {
  double worst = 0;
  std::string worstScene;
  std::vector<double> moveFrames;
};

// Every scene once, as a player reaches it from the one before: the game is up, the fonts open.
// The first pass prints each load and keeps the view-move frames.
Pass Visit(Bench& b, const std::vector<std::string>& scenes, bool first) {
  Pass pass;
  if (first) pass.moveFrames.reserve(scenes.size() * 50);  // else its growth would count as the pass's memory
  for (const auto& name : scenes) {
    auto start = Clock::now();
    RuntimeOf(*b.game).LoadScene(name);
    b.Frame();
    double ms = Ms(Clock::now() - start);
    if (first) std::printf("load %-14s %6.1f ms\n", name.c_str(), ms);
    if (ms > pass.worst) pass.worst = ms, pass.worstScene = name;
    if (!IsStage(name)) continue;
    // A view move: the right arrow, then every frame drawn until the view has arrived.
    for (int i = 0; i < 90; ++i) b.game->Step(kFrame);  // past the loading panel
    b.Tap("TapRightBtn");
    for (int i = 0; i < 50; ++i) {
      b.game->Step(kFrame);
      auto t = Clock::now();
      if (auto list = b.game->Draw()) {
        b.renderer.Draw(*list);
        if (first) pass.moveFrames.push_back(Ms(Clock::now() - t));
      }
    }
  }
  return pass;
}

int Main(int argc, char** argv) {
  auto launched = Clock::now();
  fs::path assets = argc > 1 ? fs::path(argv[1]) : fs::path("assets");
  Bench b(assets);
  while (!b.Frame(0)) {
  }
  std::printf("launch to the first frame: %.1f ms\n", Ms(Clock::now() - launched));

  std::vector<std::string> scenes;
  for (auto& e : fs::directory_iterator(assets / "scenes")) {
    std::string name = e.path().stem().string();
    if (name != "frame" && name != "Services") scenes.push_back(name);
  }
  std::sort(scenes.begin(), scenes.end(), [](auto& x, auto& y) { return PlayOrder(x) < PlayOrder(y); });

  // Each pass's own peak: the second starts from what the first left, caches full.
  Pass first = Visit(b, scenes, true);
  double peak1 = PeakMegabytes();
  bool reset = ResetPeak();
  Visit(b, scenes, false);
  double peak2 = PeakMegabytes();

  std::printf("heaviest load: %s, %.1f ms\n", first.worstScene.c_str(), first.worst);
  auto& frames = first.moveFrames;
  std::sort(frames.begin(), frames.end());
  if (!frames.empty())
    std::printf("view-move frame: median %.2f ms, 99th percentile %.2f ms (%zu frames)\n", frames[frames.size() / 2],
                frames[std::min(frames.size() - 1, frames.size() * 99 / 100)], frames.size());

  // An idle stage: the player looks and does nothing for ten seconds at 60 frames a second.
  // (Stage 1 would not do: its tutorial's hand moves.)
  while (ActiveScene(*b.game)->Name() != "Stage5") {
    RuntimeOf(*b.game).LoadScene("Stage5");
    b.Frame();
  }
  for (int i = 0; i < 300; ++i) b.Frame();
  const int idleFrames = 600;
  int drawn = 0;
  double cpu = CpuSeconds();
  for (int i = 0; i < idleFrames; ++i) drawn += b.Frame() ? 1 : 0;
  double share = (CpuSeconds() - cpu) / (idleFrames * kFrame);
  std::printf("idle stage: %d of %d frames drawn, %.3f%% of a core\n", drawn, idleFrames, share * 100);
  std::printf("peak memory: %.1f MB in a pass over %zu scenes, %.1f MB in a second pass%s\n", peak1, scenes.size(),
              peak2, reset ? "" : " (both since launch: the peak can't be reset here)");

  // The whole game as one player, nothing drawn: game logic and scene loads alone.
  if (argc > 2) {
    ReplayDevice device(assets, "en", "other", 7);
    MemorySettingsStore settings;
    PictureRelay pictures;
    std::ostringstream trace;
    Replayer replay(device, settings, nullptr, pictures, {720, 1280, {}}, "en", trace);
    auto start = Clock::now();
    PlaythroughResult r = PlayThrough(replay, argv[2]);
    std::printf("playthrough without drawing: %.0f ms for %.0f s of play over %zu scenes%s%s\n",
                Ms(Clock::now() - start), r.gameSeconds, r.scenes.size(), r.failure ? "; stopped at " : "",
                r.failure ? r.failure->c_str() : "");
  }
  return 0;
}

}  // namespace
}  // namespace slip

int main(int argc, char** argv) { return slip::Main(argc, argv); }
