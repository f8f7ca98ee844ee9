/*
 * Converts between scene names and stage numbers and guards the stored progress. Stages 24 and 54
 * are played as chains of scenes, which is why the lookups, the retry and the random draw treat
 * them apart. Stored values pass through Runtime, whose GetInt gives 0 for a missing key.
 */
#include "core/progress.h"

#include <algorithm>

#include "core/runtime.h"

namespace slip {

namespace keys {
std::string ViewHint(int stage) { return "VIEW_HINT" + std::to_string(stage); }
std::string ViewAnswer(std::string_view suffix) { return "VIEW_ANSWER" + std::string(suffix); }
}  // namespace keys

int StageNoFromScene(std::string_view name) {
  long long n = 0;
  bool any = false;
  for (char c : name)
    if (c >= '0' && c <= '9') {
      any = true;
      // Capped after each digit, so a long run of digits ends at 1000000 and can't overflow.
      n = std::min(n * 10 + (c - '0'), 1000000LL);
    }
  return any ? static_cast<int>(n) : 0;
}

std::string SceneForStage(int n) {
  if (n == 24) return "Stage0";
  if (n == 54) return "Stage54a";
  return "Stage" + std::to_string(n);
}

std::string SceneForSelect(int n) {
  if (n == 54) return "Stage54a";
  return "Stage" + std::to_string(n);
}

bool InChain24(std::string_view s) { return s == "Stage24a" || s == "Stage24b" || s == "Stage24c"; }
bool InChain54(std::string_view s) { return s == "Stage54a" || s == "Stage54b"; }

std::string RetryScene(std::string_view s) {
  if (InChain24(s)) return "Stage24a";
  if (InChain54(s)) return "Stage54a";
  return std::string(s);
}

int RandomStage(Runtime& rt) {
  int n;
  do n = rt.Random(3, 99);
  while (n == 24 || n == 54);
  return n;
}

int StoredClear(const Runtime& rt) { return std::clamp(rt.GetInt(keys::kClear), 0, kLastStage); }

// Progress never goes down: replaying stage 5 with 12 stored writes nothing and returns false.
bool RaiseClear(Runtime& rt, int n) {
  if (rt.GetInt(keys::kClear) >= n) return false;
  rt.SetInt(keys::kClear, n);
  return true;
}

}  // namespace slip
