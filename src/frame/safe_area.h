// Keeps a scene's "SafeArea" panel clear of the notch and the home bar, and its anchored
// objects at their distance from the top or bottom edge on taller screens.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene.h"

namespace slip {

class SafeAreaFit {
 public:
  explicit SafeAreaFit(Scene& scene);
  // Fits the panel to the screen if it changed since the last fit; true when it did.
  bool Fit();
  // The panel's height after the fit, in game units.
  float PanelHeight() const { return height_; }
  Object Panel() const { return safe_; }

 private:
  struct Anchored {
    Object o;
    float y;
    int sign;
  };
  Scene& scene_;
  Object safe_;
  std::vector<Anchored> anchored_;
  std::optional<Screen> fitted_;
  float height_ = 1280;
};

// The fit as a behaviour of its own, for scenes without the stage frame.
class SafeAreaBehaviour final : public Behaviour {
 public:
  explicit SafeAreaBehaviour(Scene& scene) : fit_(scene) {}
  void Update() override { fit_.Fit(); }

 private:
  SafeAreaFit fit_;
};

}  // namespace slip
