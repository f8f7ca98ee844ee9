#include "frame/safe_area.h"

namespace slip {

SafeAreaFit::SafeAreaFit(Scene& scene) : scene_(scene), safe_(scene.Find("SafeArea")) {
  std::vector<Object> stack{safe_};
  while (!stack.empty()) {
    Object n = stack.back();
    stack.pop_back();
    if (const auto* a = scene_.AuthoringOf(n); a && !a->anchor.empty())
      anchored_.push_back({n, n.Pos().y, a->anchor == "top" ? 1 : -1});
    for (auto& c : n.Children()) stack.push_back(c);
  }
}

// The panel is inset by the device's own insets, top and bottom each, so that nothing that can
// be tapped lies under a notch; its anchored objects keep their distance from its edges.
bool SafeAreaFit::Fit() {
  const Screen& s = scene_.GetScreen();
  if (fitted_ && s.widthPx == fitted_->widthPx && s.heightPx == fitted_->heightPx &&
      s.safe.topPx == fitted_->safe.topPx && s.safe.bottomPx == fitted_->safe.bottomPx)
    return false;
  fitted_ = s;
  const float u = scene_.PxPerUnit();
  const float top = s.safe.topPx / u, bottom = s.safe.bottomPx / u;
  height_ = scene_.ViewHeight() - top - bottom;
  safe_.SetPos({0, (bottom - top) / 2});
  for (auto& a : anchored_) a.o.SetY(a.y + a.sign * (height_ / 2 - 640));
  return true;
}

}  // namespace slip
