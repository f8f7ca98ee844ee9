// The platform-free parts of the web host: the asset pack and the region from the browser's
// languages. The rest is played in a real browser (tests/web/).
#include <gtest/gtest.h>

#include "hosts/web/locale.h"
#include "hosts/web/pack.h"

namespace slip {
namespace {

// The empty file and the text with a nul inside show that contents go by their stored size, not by
// a terminator. The explicit 13 keeps the bytes from the nul on; without it the string would end
// there.
TEST(AssetPack, HoldsWhatWasWritten) {
  std::string error;
  auto bytes = AssetPack::Write({{"art/props/bench.svg", "<svg/>"},
                                 {"art/ui/arrow.svg", ""},
                                 {"scenes/Stage1.toml", "script = \"Stage1Manager\"\n"},
                                 {"text/ja/frame.toml", std::string("ok = \"\xE3\x81\xAF\"\n\0\n", 13)}},
                                error);
  ASSERT_TRUE(bytes) << error;
  auto pack = AssetPack::Parse(*bytes, error);
  ASSERT_TRUE(pack) << error;
  EXPECT_EQ(pack->Count(), 4u);
  EXPECT_EQ(pack->Read("art/props/bench.svg"), "<svg/>");
  EXPECT_EQ(pack->Read("art/ui/arrow.svg"), "");
  EXPECT_EQ(pack->Read("text/ja/frame.toml"), std::string("ok = \"\xE3\x81\xAF\"\n\0\n", 13));
  EXPECT_FALSE(pack->Read("art/props"));
  EXPECT_TRUE(pack->Has("scenes/Stage1.toml"));
  EXPECT_FALSE(pack->Has("scenes/Stage2.toml"));
  // List gives the names directly inside a folder, each once and in order, without what lies
  // deeper; a trailing slash is accepted and "" means the root.
  EXPECT_EQ(pack->List("art"), (std::vector<std::string>{"props", "ui"}));
  EXPECT_EQ(pack->List("art/props/"), (std::vector<std::string>{"bench.svg"}));
  EXPECT_EQ(pack->List(""), (std::vector<std::string>{"art", "scenes", "text"}));
  EXPECT_TRUE(pack->List("scene").empty());  // a prefix of a folder is not the folder
}

TEST(AssetPack, RefusesWhatIsNotWhole) {
  struct Case {
    const char* why;
    std::string bytes;
  };
  // After this head come index lines of path and size, an empty line, then the files' bytes end to
  // end. In the file cut short, the sizes 3 and 5 ask for 8 bytes and only 5 are there.
  // 18446744073709551615 is 2^64 - 1, so adding it to a 64-bit offset could wrap around.
  const std::string head = "slipaway-pack 1\n";
  for (const Case& c : std::vector<Case>{
           {"another file", "<!doctype html><p>not found"},
           {"an index with no end", head + "a.toml 3\n"},
           {"a line without a size", head + "a.toml\n\nabc"},
           {"a size that is not a number", head + "a.toml 3x\n\nabc"},
           {"a negative size", head + "a.toml -3\n\nabc"},
           {"a path that climbs out", head + "../a.toml 3\n\nabc"},
           {"an absolute path", head + "/a.toml 3\n\nabc"},
           {"a file cut short", head + "a.toml 3\nb.toml 5\n\nabcde"},
           {"a size past the end", head + "a.toml 18446744073709551615\n\nabc"},
           {"bytes after the last file", head + "a.toml 3\n\nabcd"},
           {"a path twice", head + "a.toml 1\na.toml 1\n\nab"},
       }) {
    std::string error;
    EXPECT_FALSE(AssetPack::Parse(c.bytes, error)) << c.why;
    EXPECT_FALSE(error.empty()) << c.why;
  }
}

TEST(AssetPack, WritesOnlyPathsItCanHold) {
  // A space would end the path early in an index line and a newline would end the line itself; the
  // others are empty, absolute or hold an empty, `.` or `..` segment.
  for (const char* path : {"", "a b.toml", "../a.toml", "/a.toml", "art//a.svg", "art/./a.svg", "a\nb"}) {
    std::string error;
    EXPECT_FALSE(AssetPack::Write({{path, "x"}}, error)) << path;
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  EXPECT_FALSE(AssetPack::Write({{"a.toml", "x"}, {"a.toml", "y"}}, error));
}

TEST(Locale, CountryOfTag) {
  struct Case {
    const char* tag;
    const char* country;
  };
  // A country is two letters or three digits, and lower case comes back as upper. Longer letter
  // parts such as `yue` and `Latn` are not countries, and `ca` after the single letter `u` is an
  // extension key, not Canada.
  for (const Case& c : std::vector<Case>{{"en-GB", "GB"},
                                         {"zh-Hant-TW", "TW"},
                                         {"es-419", "419"},
                                         {"de_at", "AT"},
                                         {"zh-yue-HK", "HK"},
                                         {"de", ""},
                                         {"sr-Latn", ""},
                                         {"en-u-ca-gregory", ""},
                                         {"", ""}})
    EXPECT_EQ(CountryOfTag(c.tag), c.country) << c.tag;
}

TEST(Locale, RegionFromTheFirstTagWithACountry) {
  struct Case {
    const char* tags;
    const char* region;
  };
  // In "de,fr-FR" `de` is passed over and FR gives eu, while in "en-US,de-DE" US already settles
  // it as other. `de-CH` goes by Switzerland, which is outside the EEA, not by the language.
  for (const Case& c : std::vector<Case>{{"de-DE,en-US", "eu"},
                                         {"en-US,de-DE", "other"},
                                         {"de,fr-FR", "eu"},
                                         {"nb-NO", "eu"},  // the rest of the EEA counts
                                         {"de-CH", "other"},
                                         {"ja", "other"},
                                         {"", "other"}})
    EXPECT_EQ(RegionOfTags(c.tags), c.region) << c.tags;
}

}  // namespace
}  // namespace slip
