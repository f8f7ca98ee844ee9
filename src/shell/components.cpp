/*
 * Turns a decoration by scene time and waits for a review dialog to come up. Both jobs run as
 * scene behaviours: the spinner adds to the rotation on each update, while the review request
 * polls its dialog and lets the two buttons close it.
 */
#include "shell/components.h"

#include "shell/shell_script.h"

namespace slip {

namespace {
class Spinner final : public Behaviour {
 public:
  Spinner(Scene& scene, Object o, float speed) : scene_(scene), o_(o), speed_(speed) {}
  void Update() override {
    double now = scene_.Time();
    // Elapsed scene time sets the step, so the speed does not depend on the frame rate: 12 degrees
    // per second over 0.5 seconds adds 6.
    o_.SetRotation(o_.Rotation() + speed_ * static_cast<float>(now - last_));
    last_ = now;
  }

 private:
  Scene& scene_;
  Object o_;
  float speed_;
  double last_ = 0;
};

}  // namespace

void Spin(Scene& scene, Object o, float degreesPerSecond) {
  scene.AddBehaviour(std::make_unique<Spinner>(scene, o, degreesPerSecond));
}

RequestReview::RequestReview(Scene& scene, GameContext& ctx, Object dialog) : ctx_(ctx), dialog_(dialog) {
  scene.Bind("TapYesBtn", [this](const Arg&) {
    OpenLink(ctx_.rt, LinkOf(ctx_.rt, "store"));
    dialog_.Hide();
  });
  scene.Bind("TapNoBtn", [this](const Arg&) { dialog_.Hide(); });
}

void RequestReview::Update() {
  // `opened_` is never reset, so a dialog shown again does not hide the MRec twice.
  if (!opened_ && dialog_.ShownInTree()) OpenReview();
}

void RequestReview::OpenReview() {
  opened_ = true;
  ctx_.hub.adsManager.HideMRec();
}

}  // namespace slip
