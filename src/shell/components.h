// Small behaviours that scenes carry: a spinning decoration, the loading text with its dots,
// the review request, and the offline notice over every scene.
#pragma once

#include <string>

#include "frame/context.h"

namespace slip {

// Turns `o` about its centre by `degreesPerSecond` for as long as the scene lives.
void Spin(Scene& scene, Object o, float degreesPerSecond);

// "Now Loading" followed by none to three full stops, one more every `dotIncrementTime` seconds.
void LoadScreen(Scene& scene, Object loadingText, double dotIncrementTime);

// The review request: `dialog` opens the first time it is shown, hiding the MRec. Its yes
// button (`TapYesBtn`) opens the store page, both close it.
class RequestReview final : public Behaviour {
 public:
  RequestReview(Scene& scene, GameContext& ctx, Object dialog);
  void Update() override;

 private:
  void OpenReview();
  GameContext& ctx_;
  Object dialog_;
  bool opened_ = false;
};

// The offline notice: shown exactly while the device has no network, over everything in the
// scene. Every scene carries one.
class ConnectionTest final : public Behaviour {
 public:
  ConnectionTest(Scene& scene, GameContext& ctx);
  void Update() override;
  bool IsOffline() const { return !ctx_.rt.device.Online(); }

 private:
  GameContext& ctx_;
  Object panel_;
  bool isOfflined_ = false;
  bool tracked_ = false;
};

}  // namespace slip
