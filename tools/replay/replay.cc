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

#include "engine/host_defaults.h"
#include "engine/scene.h"
#include "frame/ui_manager.h"
#include "game/game.h"
#include "hosts/cairo/cairo_renderer.h"
#include "hosts/common/file_settings_store.h"
#include "hosts/common/system_paths.h"
#include "hosts/desktop/desktop_device.h"
#include "hosts/headless/replayer.h"

namespace fs = std::filesystem;

namespace slip {
namespace {

// Climbs from the executable's own folder, or from the current one if the link can't be read, to
// the first folder that holds assets/scenes: a program in /src/build/bin finds /src/assets. If
// none does, it returns a path under the current folder without checking it; Main does that.
fs::path DefaultAssets() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  for (fs::path p = ec ? fs::current_path() : self.parent_path(); !p.empty(); p = p.parent_path()) {
    if (fs::exists(p / "assets" / "scenes")) return p / "assets";
    // The parent of the root is the root itself, so without this stop the loop would not end.
    if (p == p.root_path()) break;
  }
  return fs::current_path() / "assets";
}

// Returns 2 if the size, safe area, assets or command file can't be used, 1 if a command from a
// file fails, else 0. CLI11_PARSE returns from here itself on a parse error or --help.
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
  bool development = false;
  app.add_flag("--development", development, "play a development build");
  app.add_option("FILE", file, "commands to run; standard input without it");
  CLI11_PARSE(app, argc, argv);

  Screen screen;
  // sscanf counts the numbers it filled in, so "720" gives 1 and is refused, as is a zero or
  // negative side.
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
  // Owned here and declared before `replay`, which is built on it, so it is destroyed after it.
  std::unique_ptr<SettingsStore> settings;
  if (dataDir.empty())
    settings = std::make_unique<MemorySettingsStore>();
  else
    settings = std::make_unique<FileSettingsStore>(dataDir,
                                                   [](std::string_view m) { std::cout << "0.00 error " << m << "\n"; });
  // The renderer and the replayer are given the same relay; being declared first, it is destroyed
  // after both.
  PictureRelay pictures;
  CairoRenderer::Options options;
  options.cacheFolder = CacheFolder() / "fontconfig";
  options.onError = [](std::string_view m) { std::cout << "error " << m << "\n"; };
  CairoRenderer renderer(pictures, assetDir, options);
  Replayer replay(device, *settings, &renderer, pictures, screen, language, std::cout);
  replay.development = development;
  replay.dataDir = dataDir;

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
    // A '#' anywhere starts a comment: the rest of the line goes, and a line with nothing else
    // reaches Run empty.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    // A script stops at its first failing command, whereas on standard input a failure is passed
    // over and the next line is read, so the exit code stays 0.
    if (!replay.Run(line) && !file.empty()) return 1;
  }
  return 0;
}

}  // namespace
}  // namespace slip

int main(int argc, char** argv) { return slip::Main(argc, argv); }
