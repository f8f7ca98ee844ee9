// Scenes are data: TOML written by hand, objects in drawing order. A stage scene names its script
// and includes the frame; an unknown key, picture or object name is an error naming file and line.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene.h"

namespace slip {

struct SceneEnv {
  // Reads a file of the assets by its path ("scenes/Stage2.toml").
  std::function<std::optional<std::string>(std::string_view path)> read;
  // The box of a picture ("props/bench", "figure:hero sit calm"), or nullopt with `error` set.
  std::function<std::optional<Box>(std::string_view picture, std::string& error)> bounds;
  // A text of the current language by key, or nullopt.
  std::function<std::optional<std::string>(std::string_view key)> text;
};

struct SceneInfo {
  std::string script;              // the stage script's class, if any
  std::vector<std::string> items;  // in the item bar from the start
  bool frame = false;              // the stage frame was included
  std::string music;               // music the scene asks for at its start, if any
};

// Builds the scene's objects. On failure `error` says which file, which line and what.
std::optional<SceneInfo> LoadSceneFile(Scene& scene, std::string_view name, const SceneEnv& env, std::string& error);

// Checks that every handler that an object names is bound; the first one that is not, as an
// error naming the scene and the object.
std::optional<std::string> UnboundHandler(const Scene& scene);

std::optional<Color> ParseColor(std::string_view hex);

}  // namespace slip
