// The whole game as one player plays it, in one process: from a fresh install through the
// opening, every stage in turn, both chains and their endings, to the stage-select screen. Each
// stage is played by the first of its walkthroughs that clears it (or, in a chain, that leads
// on to the next scene); the rest (the opening, the cut-scenes, the endings, ads that come up)
// is answered as a player would. Everything goes in as pointer input through the replayer.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "hosts/headless/replayer.h"

namespace slip {

// The commands that play scene `scene` to its way on, from the walkthroughs in `folder`: the
// first part of a "stageN-*.replay" file that starts the scene with no stored state but the
// progress, and expects a clear or the next scene. The "scene" line itself is left out. Nullopt if none.
std::optional<std::vector<std::string>> ClearingSteps(const std::filesystem::path& folder, const std::string& scene);

struct PlaythroughResult {
  std::optional<std::string> failure;    // what went wrong, where
  std::vector<std::string> scenes;       // every scene shown, in order
  std::map<std::string, int> completes;  // the complete events sent, by name
  std::vector<std::string> errors;       // errors logged
  double gameSeconds = 0;                // simulated time played
};

// Boots `replay` as a fresh install and plays to the stage select.
PlaythroughResult PlayThrough(Replayer& replay, const std::filesystem::path& walkthroughs);

}  // namespace slip
