// The whole game behind one step function. A host builds the services it offers, creates
// a Game, and then only feeds it input and time and draws what it returns.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/host.h"
#include "engine/pictures.h"

namespace slip {

struct HostServices {
  Renderer* renderer = nullptr;      // may be null: then nothing is drawn or measured for real
  PictureRelay* pictures = nullptr;  // the renderer's source of pictures, attached by the game
  SettingsStore* settings = nullptr;
  AudioOut* audio = nullptr;
  Device* device = nullptr;
  // Every trace line ("scene Stage2", "sound SYSTEM 1", "error ..."): the replay tool prints
  // them, the desktop host logs errors.
  std::function<void(std::string_view kind, std::string_view text)> trace;
};

#ifdef SLIP_DEVELOPMENT
inline constexpr bool kDevelopmentBuild = true;
#else
inline constexpr bool kDevelopmentBuild = false;
#endif

struct GameOptions {
  std::string language;          // empty: the device's
  std::string firstScene;        // empty: boot as a player does
  std::optional<Screen> screen;  // the screen at start, so the first scene is laid out and prepared for it
  bool development = kDevelopmentBuild;
  // Where the services keep their records and the consent answer; empty: nowhere.
  std::filesystem::path dataFolder;
};

class Game {
 public:
  Game(HostServices services, GameOptions options);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  void Resize(const Screen& screen);
  void Pointer(const PointerEvent& event);
  void Step(double seconds);  // game time; a host passes 0 while paused
  void Pause(bool paused);    // the app went to the background or came back
  // The frame to show, or nullopt when nothing has changed since the last one.
  std::optional<DrawList> Draw();
  bool WantsQuit() const;

  class Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace slip

namespace slip {
class Scene;
class Runtime;
// For tools that look on as a player does: the scene on screen and the process-wide state.
Scene* ActiveScene(Game& game);
Runtime& RuntimeOf(Game& game);
// The services' overlay (ads, consent form, review dialog, offline notice), over every scene.
Scene* OverlayOf(Game& game);
struct ServiceHub;
ServiceHub& ServicesOf(Game& game);
// The screen as the player sees it now, the overlay over the scene.
DrawList DrawNow(Game& game);
}  // namespace slip

namespace slip {
// The pictures the game draws, for a renderer that the host made before the game.
PictureSource& PicturesOf(Game& game);
}  // namespace slip
