/*
 * Makes pictures by name and caches the finished SVG text. Svg is the one way in: it takes the
 * cached text, asks the figure maker, or reads a file and expands it, and it stamps the entry with
 * the current scene. NextScene uses those stamps to decide what to let go.
 */
#include "engine/pictures.h"

#include <cstdlib>
#include <sstream>

namespace slip {

std::optional<Box> ViewBoxOf(std::string_view svg) {
  size_t root = svg.find("<svg");
  if (root == std::string_view::npos) return std::nullopt;
  size_t end = svg.find('>', root);
  size_t at = svg.find("viewBox=", root);
  // The attribute must stand inside the root tag; a viewBox found further on belongs to some inner
  // element.
  if (at == std::string_view::npos || at > end) return std::nullopt;
  at += 8;
  char quote = svg[at];
  size_t close = svg.find(quote, at + 1);
  std::string v(svg.substr(at + 1, close - at - 1));
  for (char& c : v)
    if (c == ',') c = ' ';
  std::istringstream in(v);
  float x, y, w, h;
  if (!(in >> x >> y >> w >> h) || w <= 0 || h <= 0) return std::nullopt;
  // SVG has y down and a Box has y up, so the centre's y changes sign: "0 0 100 40" gives the
  // centre (50, -20) and the size 100 by 40.
  return Box{{x + w / 2, -(y + h / 2)}, {w, h}};
}

std::optional<std::string> PictureLibrary::Svg(std::string_view picture, std::string& error) {
  if (auto it = cache_.find(picture); it != cache_.end()) {
    // A hit renews the stamp, otherwise a picture used in every scene would be dropped.
    it->second.scene = scene_;
    return it->second.svg;
  }
  std::optional<std::string> svg;
  if (picture.substr(0, 7) == "figure:") {
    if (!figure_) {
      error = "no figure rig";
      return std::nullopt;
    }
    svg = figure_(picture.substr(7), error);
  } else {
    auto text = read_("art/" + std::string(picture) + ".svg");
    if (!text) {
      error = "no picture assets/art/" + std::string(picture) + ".svg";
      return std::nullopt;
    }
    svg = expand_ ? expand_(*text, error) : text;
    // The file's name is put in front only when the message doesn't mention the picture already.
    if (!svg && error.find(std::string(picture)) == std::string::npos)
      error = "assets/art/" + std::string(picture) + ".svg: " + error;
  }
  if (!svg) return std::nullopt;
  // Failures are not cached, so the next request tries again.
  cache_.emplace(std::string(picture), Made{*svg, scene_});
  return svg;
}

void PictureLibrary::NextScene() {
  ++scene_;
  // When scene_ becomes 5, entries last asked for in scene 4 stay and those of scene 3 go.
  std::erase_if(cache_, [&](const auto& entry) { return entry.second.scene < scene_ - 1; });
}

std::optional<Box> PictureLibrary::Bounds(std::string_view picture, std::string& error) {
  auto svg = Svg(picture, error);
  if (!svg) return std::nullopt;
  auto box = ViewBoxOf(*svg);
  if (!box) error = "picture '" + std::string(picture) + "' has no viewBox";
  return box;
}

}  // namespace slip
