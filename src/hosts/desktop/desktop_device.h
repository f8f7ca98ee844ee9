// What a desktop tells the game about itself, and the pictures it reads from the assets.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host.h"

namespace slip {

class DesktopDevice final : public Device {
 public:
  // `language` empty: the system's.
  DesktopDevice(std::filesystem::path assets, std::string language);

  std::string Language() const override { return language_; }
  std::string Region() const override { return region_; }
  bool Online() const override;
  void OpenUrl(std::string_view url) override;
  std::uint64_t Seed() const override { return seed_; }
  std::optional<std::string> ReadAsset(std::string_view path) const override;
  bool AssetExists(std::string_view path) const override;
  // The names of the files and folders directly in `folder`, sorted.
  std::vector<std::string> ListAssets(std::string_view folder) const override;

  const std::filesystem::path& Assets() const { return assets_; }

 private:
  // The file an asset path names, or nullopt if the path would leave the assets folder.
  std::optional<std::filesystem::path> Resolve(std::string_view path) const;

  std::filesystem::path assets_;
  std::string language_;
  std::string region_;
  std::uint64_t seed_;
  mutable std::chrono::steady_clock::time_point onlineCheckedAt_{};
  mutable bool online_ = false;
};

// Whether `url` is http or https and holds nothing that a program could read as an option.
bool IsWebUrl(std::string_view url);

}  // namespace slip
