// What a developer can do to the stored progress without playing.
#pragma once

#include <string_view>

#include "frame/context.h"

namespace slip {

// "delete" wipes every setting, "stage" marks all stages cleared, "reward" unlocks every hint
// and answer, "noint" hides the banner; anything else does nothing.
void DebugAction(GameContext& ctx, std::string_view type);

}  // namespace slip
