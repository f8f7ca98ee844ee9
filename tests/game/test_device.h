// The game's real assets, with files of a test's own laid over them.
#pragma once

#include <map>
#include <string>

#include "hosts/desktop/desktop_device.h"

namespace slip {

class OverlayDevice final : public Device {
 public:
  explicit OverlayDevice(std::string region = "other") : region_(std::move(region)) {}
  std::string Language() const override { return "en"; }
  std::string Region() const override { return region_; }
  bool Online() const override { return online; }
  void OpenUrl(std::string_view) override {}
  std::uint64_t Seed() const override { return 3; }
  std::optional<std::string> ReadAsset(std::string_view p) const override {
    // An entry in extra wins over the real file of the same path. It is looked up at each read, so
    // later changes count too.
    if (auto it = extra.find(std::string(p)); it != extra.end()) return it->second;
    return files_.ReadAsset(p);
  }
  // Goes through ReadAsset so that a file present just in extra also exists.
  bool AssetExists(std::string_view p) const override { return ReadAsset(p).has_value(); }
  // Lists the real folder alone: a path added through extra can be read but does not appear here.
  std::vector<std::string> ListAssets(std::string_view f) const override { return files_.ListAssets(f); }

  std::map<std::string, std::string> extra;
  bool online = true;

 private:
  std::string region_;
  DesktopDevice files_{SLIP_ASSETS, "en"};
};

}  // namespace slip
