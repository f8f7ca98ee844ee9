// How the game reaches the figure rig and the picture includes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/pictures.h"

namespace slip {

struct ArtFunctions {
  PictureLibrary::Expander expand;
  PictureLibrary::FigureMaker figure;
};

// `error` tells what kept the rig from loading; pictures without figures still work.
// `rigFiles` are the names of the files in assets/art/rig; every .toml among them is read.
ArtFunctions MakeArt(std::function<std::optional<std::string>(std::string_view path)> read,
                     const std::vector<std::string>& rigFiles, std::string& error);

}  // namespace slip
