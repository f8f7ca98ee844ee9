// Small behaviours that the shell's scenes carry: a spinning decoration and the review request.
#pragma once

#include <string>

#include "frame/context.h"

namespace slip {

// Turns `o` about its centre by `degreesPerSecond` for as long as the scene lives.
void Spin(Scene& scene, Object o, float degreesPerSecond);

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

}  // namespace slip
