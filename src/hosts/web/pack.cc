/*
 * Reads and writes a single block of bytes that holds many files behind a text index. Parse checks
 * the whole block first and records an offset and size for each path; Read, Has and List then work
 * from that map alone. Write produces the same layout, and both apply GoodPath, so a path that one
 * refuses the other refuses too.
 */
#include "hosts/web/pack.h"

#include <charconv>
#include <set>

namespace slip {
namespace {

// The line break is part of the match, so a first line "slipaway-pack 10" is refused.
constexpr std::string_view kMagic = "slipaway-pack 1\n";

// A path the index can hold and a folder listing can split: no spaces or line breaks, no
// empty, "." or ".." parts, never absolute.
bool GoodPath(std::string_view p) {
  if (p.empty() || p.front() == '/' || p.back() == '/') return false;
  for (char c : p)
    if (c == ' ' || c == '\n' || c == '\r' || c == '\0') return false;
  // Goes part by part: "art//x" gives "art", "" and "x", and the empty part refuses it.
  for (std::size_t at = 0; at <= p.size();) {
    std::size_t end = p.find('/', at);
    if (end == std::string_view::npos) end = p.size();
    std::string_view part = p.substr(at, end - at);
    if (part.empty() || part == "." || part == "..") return false;
    at = end + 1;
  }
  return true;
}

}  // namespace

std::optional<AssetPack> AssetPack::Parse(std::string bytes, std::string& error) {
  AssetPack pack;
  // A view into bytes, which therefore must stay put until the checks are done.
  std::string_view in(bytes);
  if (in.substr(0, kMagic.size()) != kMagic) {
    error = "not an asset pack";
    return std::nullopt;
  }
  std::size_t at = kMagic.size();
  std::vector<std::pair<std::string, std::size_t>> index;
  int line = 1;
  for (;;) {
    ++line;
    std::size_t end = in.find('\n', at);
    if (end == std::string_view::npos) {
      error = "the pack's index has no end";
      return std::nullopt;
    }
    std::string_view entry = in.substr(at, end - at);
    at = end + 1;
    if (entry.empty()) break;
    std::size_t space = entry.rfind(' ');
    std::size_t size = 0;
    std::string_view digits = space == std::string_view::npos ? std::string_view() : entry.substr(space + 1);
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
    // The number must fill the rest of the line: "12x" stops early and is refused, as is one too
    // large for size_t.
    if (space == std::string_view::npos || digits.empty() || ec != std::errc() ||
        ptr != digits.data() + digits.size() || !GoodPath(entry.substr(0, space))) {
      error = "line " + std::to_string(line) + " of the pack's index is not a path and a size";
      return std::nullopt;
    }
    index.emplace_back(std::string(entry.substr(0, space)), size);
  }
  std::size_t offset = at;
  for (auto& [path, size] : index) {
    // Comparing with what is left avoids a sum that could wrap around; offset cannot pass the end,
    // because each size is checked before it is added.
    if (size > in.size() - offset) {
      error = "the pack is cut short in " + path;
      return std::nullopt;
    }
    if (!pack.files_.emplace(path, std::make_pair(offset, size)).second) {
      error = "the pack holds " + path + " twice";
      return std::nullopt;
    }
    offset += size;
  }
  if (offset != in.size()) {
    error = "the pack has bytes after its last file";
    return std::nullopt;
  }
  // The map holds offsets, not views, so they stay right when the string moves.
  pack.bytes_ = std::move(bytes);
  return pack;
}

std::optional<std::string> AssetPack::Write(const std::vector<std::pair<std::string, std::string>>& files,
                                            std::string& error) {
  std::string out(kMagic);
  std::set<std::string_view> seen;
  for (auto& [path, data] : files) {
    if (!GoodPath(path) || !seen.insert(path).second) {
      error = "a pack cannot hold the path '" + path + "'" + (GoodPath(path) ? " twice" : "");
      return std::nullopt;
    }
    out += path + " " + std::to_string(data.size()) + "\n";
  }
  out += "\n";
  // The data must follow in the order of the index, as Parse finds each file by adding up the
  // sizes before it.
  for (auto& [path, data] : files) out += data;
  return out;
}

std::optional<std::string> AssetPack::Read(std::string_view path) const {
  auto it = files_.find(path);
  // An empty file gives an empty string; only an unknown path gives nullopt.
  if (it == files_.end()) return std::nullopt;
  return bytes_.substr(it->second.first, it->second.second);
}

bool AssetPack::Has(std::string_view path) const { return files_.find(path) != files_.end(); }

std::vector<std::string> AssetPack::List(std::string_view folder) const {
  std::string prefix(folder);
  while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
  // The slash keeps "art" from matching "artist/x"; an empty folder lists the top level.
  if (!prefix.empty()) prefix += '/';
  std::set<std::string> names;
  for (auto it = files_.lower_bound(prefix); it != files_.end() && it->first.compare(0, prefix.size(), prefix) == 0;
       ++it) {
    std::string_view rest = std::string_view(it->first).substr(prefix.size());
    // For "art", both "art/props/a.svg" and "art/props/b.svg" give "props", which the set keeps
    // once.
    names.emplace(rest.substr(0, rest.find('/')));
  }
  return {names.begin(), names.end()};
}

}  // namespace slip
