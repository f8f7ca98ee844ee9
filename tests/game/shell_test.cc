// What counts as a link the game may open.
#include <gtest/gtest.h>

#include <sstream>

#include "core/runtime.h"
#include "engine/host_defaults.h"
#include "hosts/headless/replayer.h"
#include "shell/shell_script.h"

namespace slip {
namespace {

// Gives fixed answers and has no assets; its one task is to record which addresses reach the
// system.
class LinkDevice final : public Device {
 public:
  std::string Language() const override { return "en"; }
  std::string Region() const override { return "other"; }
  bool Online() const override { return true; }
  // Stores a copy, because the view may refer to text that is gone after the call.
  void OpenUrl(std::string_view u) override { opened.emplace_back(u); }
  std::uint64_t Seed() const override { return 1; }
  std::optional<std::string> ReadAsset(std::string_view) const override { return std::nullopt; }
  bool AssetExists(std::string_view) const override { return false; }
  std::vector<std::string> ListAssets(std::string_view) const override { return {}; }
  std::vector<std::string> opened;
};

TEST(Links, OnlyWholeWebAddressesGoOut) {
  MemorySettingsStore settings;
  SilentAudio audio;
  LinkDevice device;
  std::vector<std::string> errors;
  // Keeps the error lines alone, so that their number can be compared with the number of refused
  // links.
  Runtime rt(settings, audio, device, nullptr, [&](std::string_view k, std::string_view t) {
    if (k == "error") errors.emplace_back(t);
  });
  for (const char* good : {"https://example.org/", "http://example.org/privacy", "HTTPS://example.org/a?b=c"}) {
    EXPECT_TRUE(OpenLink(rt, good)) << good;
  }
  // Beyond wrong or missing schemes, the list has a scheme with no host, and addresses that start
  // well but go on with a space or a line break.
  for (const char* bad :
       {"", "https://", "example.org", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/",
        "https://example.org/ && rm -rf ~", "https://example.org/\nx", "mailto:someone@example.org"}) {
    EXPECT_FALSE(OpenLink(rt, bad)) << bad;
  }
  EXPECT_EQ(device.opened.size(), 3u);
  // One error for each of the nine refusals, and none from the three links that were opened.
  EXPECT_EQ(errors.size(), 9u);
}

// Under privacy law the settings offer the consent form again; elsewhere there is no such button.
TEST(Settings, OfferTheConsentFormOnlyUnderPrivacyLaw) {
  for (const char* region : {"eu", "other"}) {
    ReplayDevice device(SLIP_ASSETS, "en", region, 1);
    MemorySettingsStore settings;
    PictureRelay pictures;
    std::ostringstream out;
    Replayer replay(device, settings, nullptr, pictures, {720, 1280, {}}, "en", out);
    bool eu = std::string(region) == "eu";
    for (const char* line : {"scene StageSelect", "wait 0.1"}) ASSERT_TRUE(replay.Run(line)) << out.str();
    if (eu) {
      // In this region the form comes up first and has to be answered before the settings button
      // is tapped.
      ASSERT_TRUE(replay.Run("tap AcceptConsent")) << out.str();
    }
    ASSERT_TRUE(replay.Run("tap TapSetBtn")) << out.str();
    // The first form has already left its line in the output, so the search below starts here and
    // finds just a reopening.
    size_t mark = out.str().size();
    // Run returns false when the tap finds no such button, which is the expected result outside
    // the region.
    EXPECT_EQ(replay.Run("tap TapPolicyBtn"), eu) << region;
    EXPECT_EQ(out.str().find("consent form", mark) != std::string::npos, eu) << region << out.str().substr(mark);
  }
}

}  // namespace
}  // namespace slip
