/*
 * Checks two gates of the desktop host: which strings IsWebUrl accepts as web addresses, and which
 * paths DesktopDevice will read, list or report as existing. The second test builds a small asset
 * tree in the temp directory, with one file beside it that must stay out of reach, and deletes the
 * whole tree at the end.
 */
#include "hosts/desktop/desktop_device.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace slip {
namespace {

namespace fs = std::filesystem;

TEST(IsWebUrl, LetsOnlyPlainWebAddressesThrough) {
  struct Case {
    const char* url;
    bool web;
  };
  const Case cases[] = {
      {"https://example.org/privacy", true},
      {"HTTP://example.org", true},
      {"https://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},  // would be read as an option by the opener
      {"https://a.org/x y", false},
      {"https://a.org/\nrm", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsWebUrl(c.url), c.web) << c.url;
}

TEST(DesktopDevice, ReadsAssetsOnlyFromItsFolder) {
  fs::path root = fs::temp_directory_path() / ("slipaway-assets-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "assets/art/props");
  std::ofstream(root / "assets/art/props/bench.svg") << "<svg/>";
  std::ofstream(root / "assets/readme.txt") << "top";
  std::ofstream(root / "secret.txt") << "outside";

  DesktopDevice device(root / "assets", "ko");
  EXPECT_EQ(device.Language(), "ko");
  EXPECT_EQ(device.ReadAsset("art/props/bench.svg"), "<svg/>");
  EXPECT_TRUE(device.AssetExists("art/props"));
  EXPECT_EQ(device.ListAssets("art"), std::vector<std::string>{"props"});
  // Vectors are compared whole, so a listing must give bare names, folders included, in exactly
  // this order.
  EXPECT_EQ(device.ListAssets(""), (std::vector<std::string>{"art", "readme.txt"}));
  // The empty path lists the root through ListAssets, yet ReadAsset and AssetExists must refuse
  // it.
  for (const char* outside : {"../secret.txt", "art/../../secret.txt", "/etc/hostname", ""}) {
    EXPECT_EQ(device.ReadAsset(outside), std::nullopt) << outside;
    EXPECT_FALSE(device.AssetExists(outside)) << outside;
  }
  EXPECT_EQ(device.ReadAsset("art/props"), std::nullopt) << "a folder is not a file";
  EXPECT_TRUE(device.ListAssets("../").empty());

  fs::remove_all(root);
}

}  // namespace
}  // namespace slip
