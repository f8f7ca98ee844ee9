// Pictures by name: "props/bench" is assets/art/props/bench.svg with the pictures it includes
// expanded, "figure:hero sit calm" is drawn by the figure rig. Each is made once and kept.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/host.h"
#include "engine/scene.h"

namespace slip {

class PictureLibrary final : public PictureSource {
 public:
  using Reader = std::function<std::optional<std::string>(std::string_view path)>;
  using Expander = std::function<std::optional<std::string>(std::string_view svg, std::string& error)>;
  using FigureMaker = std::function<std::optional<std::string>(std::string_view spec, std::string& error)>;

  PictureLibrary(Reader read, Expander expand, FigureMaker figure)
      : read_(std::move(read)), expand_(std::move(expand)), figure_(std::move(figure)) {}

  std::optional<std::string> Svg(std::string_view picture, std::string& error) override;
  // The picture's box around its origin, in game units (y up), from its viewBox.
  std::optional<Box> Bounds(std::string_view picture, std::string& error);

 private:
  Reader read_;
  Expander expand_;
  FigureMaker figure_;
  std::map<std::string, std::string, std::less<>> cache_;
};

// The viewBox of an SVG document's root element.
std::optional<Box> ViewBoxOf(std::string_view svg);

}  // namespace slip
