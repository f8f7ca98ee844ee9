// The web build's asset pack: every text file the game reads (scenes, art, rig, texts) in one
// download, so that a scene never waits on a request of its own. The format is a plain index
// and the bytes after it:
//
//   slipaway-pack 1
//   scenes/Stage1.toml 812
//   art/props/bench.svg 2304
//   <an empty line>
//   <the files' bytes, in the index's order>

#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace slip {

class AssetPack {
 public:
  // Takes the whole file; nullopt with `error` set if it is not a pack or is cut short.
  static std::optional<AssetPack> Parse(std::string bytes, std::string& error);
  // The pack of these files, by asset path; nullopt if a path cannot be held.
  static std::optional<std::string> Write(const std::vector<std::pair<std::string, std::string>>& files,
                                          std::string& error);

  std::optional<std::string> Read(std::string_view path) const;
  bool Has(std::string_view path) const;
  // The names of the files and folders directly in `folder`, sorted, as a folder listing gives.
  std::vector<std::string> List(std::string_view folder) const;
  std::size_t Count() const { return files_.size(); }

 private:
  std::string bytes_;
  std::map<std::string, std::pair<std::size_t, std::size_t>, std::less<>> files_;  // offset, size
};

}  // namespace slip
