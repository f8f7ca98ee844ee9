// slipaway-bench: how long each scene takes to load at 720x1280, its pictures rasterised
// included, and how long a frame of a view move takes to draw, on the software renderer.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/runtime.h"
#include "engine/host_defaults.h"
#include "engine/scene.h"
#include "game/game.h"
#include "hosts/cairo/cairo_renderer.h"
#include "hosts/desktop/desktop_device.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace slip {
namespace {

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

int Main(int argc, char** argv) {
  fs::path assets = argc > 1 ? fs::path(argv[1]) : fs::path("assets");
  std::vector<std::string> scenes;
  for (auto& e : fs::directory_iterator(assets / "scenes")) {
    std::string name = e.path().stem().string();
    if (name != "frame" && name != "Services") scenes.push_back(name);
  }
  std::sort(scenes.begin(), scenes.end());
  DesktopDevice device(assets, "en");
  double worst = 0;
  std::string worstScene;
  std::vector<double> frames;
  for (const auto& name : scenes) {
    MemorySettingsStore settings;
    PictureRelay pictures;
    CairoRenderer renderer(pictures, assets);
    HostServices hs;
    hs.renderer = &renderer;
    hs.pictures = &pictures;
    hs.settings = &settings;
    hs.device = &device;
    GameOptions opt;
    // The scene before: the previous stage for a stage, so the frame's pictures carry over as in play.
    opt.firstScene = name.rfind("Stage", 0) == 0 && name != "StageSelect" ? "Stage55" : "Boot";
    if (name == "Stage55") opt.firstScene = "Stage4";
    Game game(std::move(hs), std::move(opt));
    game.Resize({720, 1280, {}});
    if (auto list = game.Draw()) renderer.Draw(*list);
    // The scene as a player reaches it from another: the game is up, the fonts are open.
    auto start = Clock::now();
    RuntimeOf(game).LoadScene(name);
    game.Step(1.0 / 60);
    if (auto list = game.Draw()) renderer.Draw(*list);
    double ms = Ms(Clock::now() - start);
    std::printf("load %-14s %6.1f ms\n", name.c_str(), ms);
    if (ms > worst) worst = ms, worstScene = name;
    // A view move: the right arrow, then every frame drawn until the view has arrived.
    if (name.rfind("Stage", 0) == 0 && name != "StageSelect") {
      for (int i = 0; i < 90; ++i) game.Step(1.0 / 60);  // past the loading panel
      Scene* s = ActiveScene(game);
      for (auto& spot : s->TapSpots())
        if (spot.handler == "TapRightBtn") {
          Vec2 p = s->ToPixels(spot.screen);
          game.Pointer({PointerKind::Press, p.x, p.y, 0});
          game.Pointer({PointerKind::Release, p.x, p.y, 0});
          break;
        }
      for (int i = 0; i < 50; ++i) {
        game.Step(1.0 / 60);
        auto t = Clock::now();
        if (auto list = game.Draw()) {
          renderer.Draw(*list);
          frames.push_back(Ms(Clock::now() - t));
        }
      }
    }
  }
  std::sort(frames.begin(), frames.end());
  std::printf("heaviest load: %s, %.1f ms\n", worstScene.c_str(), worst);
  if (!frames.empty())
    std::printf("view-move frame: median %.2f ms, 99th percentile %.2f ms (%zu frames)\n", frames[frames.size() / 2],
                frames[std::min(frames.size() - 1, frames.size() * 99 / 100)], frames.size());
  return 0;
}

}  // namespace
}  // namespace slip

int main(int argc, char** argv) { return slip::Main(argc, argv); }
