#include "game/art_link.h"

namespace slip {

ArtFunctions MakeArt(std::function<std::optional<std::string>(std::string_view path)> read) {
  ArtFunctions f;
  f.expand = [](std::string_view svg, std::string&) { return std::optional<std::string>(std::string(svg)); };
  f.figure = [](std::string_view spec, std::string&) {
    return std::optional<std::string>(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"-60 -150 120 300\" width=\"120\" height=\"300\">"
        "<rect x=\"-55\" y=\"-145\" width=\"110\" height=\"290\" rx=\"40\" fill=\"#f4b63f\"/></svg>");
  };
  (void)read;
  return f;
}

}  // namespace slip
