// What outlives a scene: the host's services, the resources holder, the music player, the
// random source, and the request to change scene. Owned by the game; every behaviour reaches it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "core/debug_console.h"
#include "engine/host.h"

namespace slip {

class ResourcesManager;
class AudioManager;

class Runtime {
 public:
  Runtime(SettingsStore& settings, AudioOut& audio, Device& device, Renderer* renderer,
          std::function<void(std::string_view, std::string_view)> trace);

  SettingsStore& settings;
  AudioOut& audioOut;
  Device& device;
  Renderer* renderer;

  void Trace(std::string_view kind, std::string_view text) const;
  void Error(std::string_view text) const { Trace("error", text); }
  void Log(std::string_view text) const { Trace("log", text); }

  // The scene to load at the end of this frame.
  void LoadScene(std::string name) { pendingScene_ = std::move(name); }
  std::optional<std::string> TakePendingScene() {
    auto s = std::move(pendingScene_);
    pendingScene_.reset();
    return s;
  }
  const std::string& ActiveScene() const { return activeScene_; }
  void SetActiveScene(std::string name) { activeScene_ = std::move(name); }

  // Inclusive range, from the seeded source: every run can be replayed.
  int Random(int lo, int hi);

  // Stored settings with the game's defaults.
  int GetInt(std::string_view key, int fallback = 0) const;
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  bool Has(std::string_view key) const { return settings.Has(key); }

  ResourcesManager* resources = nullptr;
  AudioManager* audio = nullptr;
  bool development = false;
  bool isRand = false;  // random play, set by the stage-select screen; not stored
  DebugConsole console;

 private:
  std::function<void(std::string_view, std::string_view)> trace_;
  std::optional<std::string> pendingScene_;
  std::string activeScene_;
  std::mt19937_64 rng_;
};

}  // namespace slip
