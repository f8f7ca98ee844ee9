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

// Stands for the game's pictures in a renderer that the host made before the game: the game
// attaches its library when it starts.
class PictureRelay final : public PictureSource {
 public:
  void Attach(PictureSource* source) { source_ = source; }
  std::optional<std::string> Svg(std::string_view picture, std::string& error) override {
    if (!source_) {
      error = "no pictures before the game has started";
      return std::nullopt;
    }
    return source_->Svg(picture, error);
  }

 private:
  PictureSource* source_ = nullptr;
};

// The viewBox of an SVG document's root element.
std::optional<Box> ViewBoxOf(std::string_view svg);

}  // namespace slip
