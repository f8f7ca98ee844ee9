/*
 * Typed reads from the in-memory store: a value comes back only if it was written as the type
 * asked for, and nothing is converted.
 */
#include "engine/host_defaults.h"

namespace slip {

std::optional<std::int64_t> MemorySettingsStore::GetInt(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  if (auto* v = std::get_if<std::int64_t>(&it->second)) return *v;
  return std::nullopt;  // a value of another type reads as absent
}

// After SetInt("k", 3) this gives nullopt for "k", although Has("k") is true.
std::optional<double> MemorySettingsStore::GetFloat(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  if (auto* v = std::get_if<double>(&it->second)) return *v;
  return std::nullopt;
}

std::optional<std::string> MemorySettingsStore::GetString(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return std::nullopt;
}

}  // namespace slip
