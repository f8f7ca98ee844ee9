// Stage numbers, scene names, and the rules between them; the keys of the stored progress.
#pragma once

#include <string>
#include <string_view>

namespace slip {

class Runtime;

namespace keys {
inline constexpr std::string_view kClear = "CLEAR";
inline constexpr std::string_view kFirstOpen = "FirstOpen";
inline constexpr std::string_view kWatchReview = "WatchReview";
inline constexpr std::string_view kState = "STATE";
inline constexpr std::string_view kPicNew = "PIC_NEW";
inline constexpr std::string_view kItemNew = "ITEM_NEW";
std::string ViewHint(int stage);
std::string ViewAnswer(std::string_view suffix);  // "12", "24a"
}  // namespace keys

inline constexpr int kLastStage = 100;

// Every non-digit of the name removed: "Stage24b" gives 24, a name without digits 0.
int StageNoFromScene(std::string_view sceneName);
// The scene that plays stage n when it comes next: 24 opens with its interlude.
std::string SceneForStage(int n);
// The scene that the stage-select screen starts for stage n.
std::string SceneForSelect(int n);
// What retry loads from a scene: a chain starts over at its first playable scene.
std::string RetryScene(std::string_view sceneName);
bool InChain24(std::string_view sceneName);  // Stage24a, b, c
bool InChain54(std::string_view sceneName);  // Stage54a, b
// A random stage from 3 to 99 that is neither chain.
int RandomStage(Runtime& rt);

// The stored "CLEAR", read as 0 to 100 whatever was stored.
int StoredClear(const Runtime& rt);
// Raises "CLEAR" to n if it was lower; true when it did.
bool RaiseClear(Runtime& rt, int n);

}  // namespace slip
