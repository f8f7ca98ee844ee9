/*
 * Loads the figure rig from the .toml files that the given reader returns and wraps it in two
 * callables, one to make figures and one to expand includes; both share ownership of the rig,
 * which stays null if loading fails.
 */
#include "game/art_link.h"

#include <memory>

#include "art/include.h"
#include "art/rig.h"

namespace slip {

ArtFunctions MakeArt(std::function<std::optional<std::string>(std::string_view path)> read,
                     const std::vector<std::string>& rigFiles, std::string& error) {
  std::vector<std::string> texts;
  for (const auto& f : rigFiles) {
    // The length test comes first, since size() - 5 would wrap around for a shorter name.
    if (f.size() < 5 || f.compare(f.size() - 5, 5, ".toml") != 0) continue;
    if (auto t = read("art/rig/" + f)) texts.push_back(*t);
  }
  if (texts.empty()) error = "no rig data in assets/art/rig";
  std::shared_ptr<art::Rig> rig;
  std::string why;
  if (auto r = art::Rig::Load(texts, why))
    rig = std::make_shared<art::Rig>(std::move(*r));
  else if (error.empty())
    error = why;
  // No early return on failure: both callables are set even without a rig.
  ArtFunctions f;
  f.figure = [rig](std::string_view spec, std::string& e) -> std::optional<std::string> {
    if (!rig) {
      e = "the figure rig did not load";
      return std::nullopt;
    }
    return rig->Figure(spec, e);
  };
  f.expand = [rig, read](std::string_view svg, std::string& e) {
    return art::Expand(
        svg, "", [&](std::string_view p) { return read("art/" + std::string(p)); }, rig.get(), e);
  };
  return f;
}

}  // namespace slip
