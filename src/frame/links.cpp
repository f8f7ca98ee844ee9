/*
 * Looks addresses up by name in a TOML asset and hands those that pass a check on scheme and
 * characters to the device. Failures are logged and come back as false or an empty string, which
 * the check refuses in turn.
 */
#include "frame/links.h"

#include <cctype>

#include <toml++/toml.h>

namespace slip {

bool IsWebLink(std::string_view url) {
  auto starts = [&](std::string_view p) {
    if (url.size() <= p.size()) return false;
    for (size_t i = 0; i < p.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
    return true;
  };
  if (!starts("http://") && !starts("https://")) return false;
  // A control character or a space would let the address say more than one thing.
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7f) return false;
  return true;
}

bool OpenLink(Runtime& rt, std::string_view url) {
  if (!IsWebLink(url)) {
    rt.Error("refused to open '" + std::string(url) + "': only http and https links are opened");
    return false;
  }
  rt.Trace("link", url);
  rt.device.OpenUrl(url);
  return true;
}

std::string LinkOf(Runtime& rt, std::string_view which) {
  auto text = rt.device.ReadAsset("links.toml");
  if (!text) {
    rt.Error("missing assets/links.toml");
    return "";
  }
  try {
    toml::table t = toml::parse(*text, std::string("assets/links.toml"));
    // A value that is not a string counts as missing too.
    if (auto s = t[which].template value<std::string>()) return *s;
  } catch (const toml::parse_error& e) {
    rt.Error("assets/links.toml: " + std::string(e.description()));
    return "";
  }
  rt.Error("assets/links.toml has no link '" + std::string(which) + "'");
  return "";
}

}  // namespace slip
