// Pictures by name: "props/bench" is assets/art/props/bench.svg with the pictures it includes
// expanded, "figure:hero sit calm" is drawn by the figure rig. Each is made once and kept while
// the scene on screen or the one before uses it.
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
  // A new scene is being made: what neither the last scene nor the one before it asked for
  // is let go, so that a long game holds no more than two scenes' pictures.
  void NextScene();

 private:
  struct Made {
    std::string svg;
    int scene;  // the last scene that asked for it
  };
  Reader read_;
  Expander expand_;
  FigureMaker figure_;
  std::map<std::string, Made, std::less<>> cache_;
  int scene_ = 0;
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
