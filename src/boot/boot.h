// The start-up: wait for a connection, load the service initialisers, work out the consent,
// bring every service up with its own opt-in flag, bind the ad and analytics adapters, run the
// ready actions, hold the boot scene for its minimum time, then go on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/context.h"
#include "frame/safe_area.h"

namespace slip {

// The scene that follows the boot.
std::string SceneAfterBoot(Runtime& rt);

// The service half of the start-up, process-wide: the boot scene drives it, and the replay's
// `scene` command runs it without the boot's waits.
class ServiceStartup {
 public:
  // A service that never answers holds the start for at most this long, and is opted out.
  static constexpr double kServiceLimit = 10;

  explicit ServiceStartup(GameContext& ctx) : ctx_(ctx) {}
  // Loads the initialisers and starts the consent step; `now` is service time.
  void Begin(double now);
  bool Begun() const { return begun_; }
  // Checks on the services; binds the adapters once all have answered. True once bound.
  bool Poll(double now);
  bool Bound() const { return ctx_.hub.bound; }
  // Runs a copy of the ready actions once, in order; one that throws is logged and skipped.
  void RunReadyActions();

 private:
  void StartInitializers(double now);
  void Finish(size_t i, std::exception_ptr error);
  void Bind();

  GameContext& ctx_;
  bool begun_ = false, consentDone_ = false, started_ = false;
  double consentSince_ = 0, initSince_ = 0;
  struct Pending {
    bool done = false;
  };
  std::vector<Pending> pending_;
};

// SDKLoadSceneManager: the boot scene's controller.
class SDKLoadSceneManager final : public Behaviour {
 public:
  SDKLoadSceneManager(Scene& scene, GameContext& ctx, ServiceStartup& startup)
      : scene_(scene), ctx_(ctx), startup_(startup) {}
  void Start() override;
  double minLoadTime = 3;

 private:
  Sequence Boot();
  Scene& scene_;
  GameContext& ctx_;
  ServiceStartup& startup_;
};

// The loading text with its cycling dots.
class LoadScreen final : public Behaviour {
 public:
  LoadScreen(Scene& scene, GameContext& ctx) : scene_(scene), ctx_(ctx) {}
  void Start() override;
  double dotIncrementTime = 0.5;

 private:
  Sequence IncrementDot();
  Scene& scene_;
  GameContext& ctx_;
  int dotCount = 0;
};

// The offline notice over every scene, shown exactly while the device has no network.
class ConnectionTest final : public Behaviour {
 public:
  ConnectionTest(Scene& overlay, GameContext& ctx) : scene_(overlay), ctx_(ctx) {}
  void Update() override;
  bool IsOffline() const { return isOfflined_ && !shownOnline_; }

 private:
  Scene& scene_;
  GameContext& ctx_;
  bool isOfflined_ = false, tracked_ = false, shownOnline_ = true;
};

// What the game adds to the boot scene and to the overlay.
void AddBootBehaviours(Scene& boot, GameContext& ctx, ServiceStartup& startup);
void AddOverlayBehaviours(Scene& overlay, GameContext& ctx);

}  // namespace slip
