// The addresses the game opens in the browser, and the one gate they all pass through.
#pragma once

#include <string>
#include <string_view>

#include "core/runtime.h"

namespace slip {

// Opens a web address in the browser: only http and https go out, and only as a string handed
// to the device, never to a shell. Anything else is logged as an error and dropped.
bool OpenLink(Runtime& rt, std::string_view url);
bool IsWebLink(std::string_view url);

// One of the addresses kept in assets/links.toml ("home", "follow", "policy", "store", ...).
std::string LinkOf(Runtime& rt, std::string_view which);

}  // namespace slip
