// The headless host: the real game on a simulated clock of 60 frames a second, driven by
// commands, one a line. It acts only as a finger can: every tap and drag goes in as pointer
// events through the game's own hit test.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/host.h"
#include "engine/host_defaults.h"
#include "engine/pictures.h"
#include "engine/scene.h"
#include "game/game.h"
#include "hosts/cairo/cairo_renderer.h"
#include "hosts/desktop/desktop_device.h"

namespace slip {

inline constexpr double kReplayFrame = 1.0 / 60;

class ReplayDevice final : public Device {
 public:
  ReplayDevice(std::filesystem::path assets, std::string language, std::string region, std::uint64_t seed)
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

// No sound comes out, but the music's volume is kept, as the speaker would have it.
class ReplayAudio final : public AudioOut {
 public:
  void PlayMusic(std::string_view) override {}
  void StopMusic() override {}
  void SetMusicVolume(float v) override { volume = v; }
  void PlayEffect(std::string_view) override {}
  void SetPaused(bool) override {}
  float volume = 1;
};

class Replayer {
 public:
  Replayer(ReplayDevice& device, SettingsStore& settings, CairoRenderer* renderer, PictureRelay& pictures,
           Screen screen, std::string language, std::ostream& out)
      : out_(out),
        device_(device),
        settings_(settings),
        renderer_(renderer),
        pictures_(pictures),
        screen_(screen),
        language_(std::move(language)) {}

  bool development = false;       // play a development build
  std::filesystem::path dataDir;  // where the services keep their files; empty: nowhere
  // Hears every trace line ("event complete Stage3", "scene Stage4", "error ...") as it is made.
  std::function<void(const std::string& line)> onTrace;

  // Runs one command; prints its trace lines and then "ok" or "fail ...". False on fail.
  bool Run(const std::string& line);

  // The scene on screen, for a driver that decides what to do next; null before a start.
  Scene* Active();
  // Whether a finger could tap something bound to `handler` now, in either view.
  bool CanTap(const std::string& handler);
  double Clock() const { return clock_; }  // simulated seconds since the first start

 private:
  void Command(const std::vector<std::string>& w);
  void Start(const std::string& scene);
  Scene& Need();
  void Frames(int n);
  void Settle();
  void Finger(PointerKind k, Vec2 units);
  std::vector<TapSpot> OverlaySpots();
  std::vector<TapSpot> Spots(bool other);
  void TapAt(Vec2 p);
  void Tap(const std::string& handler, const std::optional<std::string>& arg);
  void PanOther();
  void Pan(const std::string& side);
  void Drag(const std::string& item, const std::string& tag);
  void Actions();
  void Shot(const std::string& file);

  std::ostream& out_;
  ReplayDevice& device_;
  SettingsStore& settings_;
  CairoRenderer* renderer_;
  PictureRelay& pictures_;
  ReplayAudio audio_;
  Screen screen_;
  std::string language_;
  std::unique_ptr<Game> game_;
  double clock_ = 0;
  std::string line_;
  std::vector<std::string> printed_;  // what was said since the last expectation
  bool paused_ = false;
};

}  // namespace slip
