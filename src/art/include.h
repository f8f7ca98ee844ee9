// Pictures that include other pictures: `<use href="props/bench.svg" .../>` and
// `<use href="figure:hero run joy" .../>` are replaced by what they name, so that every
// renderer gets one self-contained document.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "art/rig.h"

namespace slip::art {

using ReadArt = std::function<std::optional<std::string>(std::string_view path)>;

// Expands every include of `svg`, recursively; a missing file, a bad figure or a cycle is an
// error that names it. `path` names `svg` itself, for the messages and the cycle check.
std::optional<std::string> Expand(std::string_view svg, std::string_view path, const ReadArt& read, const Rig* rig,
                                  std::string& error);

}  // namespace slip::art
