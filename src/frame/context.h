// What a scene's behaviours reach beyond their scene.
#pragma once

#include "core/audio.h"
#include "core/progress.h"
#include "core/resources.h"
#include "core/runtime.h"
#include "engine/scene.h"
#include "services/hub.h"

namespace slip {

struct GameContext {
  Runtime& rt;
  ServiceHub& hub;
  ResourcesManager& resources() const { return *rt.resources; }
  AudioManager& audio() const { return *rt.audio; }
};

// The one operation a stage script offers the item bar: the dragged item's name (none for an
// empty slot) and the drop target's tag in, whether the item was used up out.
class IStageManager {
 public:
  virtual ~IStageManager() = default;
  virtual bool Swipe(const std::optional<std::string>& dragObj, const std::string& dropObj) = 0;
};

}  // namespace slip
