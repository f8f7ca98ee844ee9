#include <gtest/gtest.h>

#include "engine/text.h"

namespace slip {
namespace {

// Every character is 10 wide: the box decides where lines go.
float Tens(std::string_view s) { return 10.0f * DecodeUtf8(s).size(); }

TEST(LineBreaking, FollowsEachLanguagesRules) {
  struct Case {
    const char* rules;
    const char* text;
    float width;
    std::vector<std::string> lines;
  } cases[] = {
      {"en", "Tap the arrow to look", 110, {"Tap the", "arrow to", "look"}},
      {"ko", "화살표를 눌러 오른쪽을 봐요", 80, {"화살표를 눌러", "오른쪽을 봐요"}},
      // No line starts with a full stop or a small kana.
      {"ja", "ちょっとまって。", 30, {"ちょっ", "とまっ", "て。"}},
      {"zh-Hans", "快躲起来！老板来了", 50, {"快躲起来！", "老板来了"}},
      {"en", "one\ntwo", 0, {"one", "two"}},
      // A word longer than the box stands alone rather than vanishing.
      {"en", "Supercalifragilistic yes", 50, {"Supercalifragilistic", "yes"}},
  };
  for (const auto& c : cases) EXPECT_EQ(BreakLines(c.text, c.width, Tens, c.rules), c.lines) << c.text;
}

}  // namespace
}  // namespace slip
