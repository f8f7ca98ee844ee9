// Settings kept in one small text file that survives being killed at any byte.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/host.h"

namespace slip {

class FileSettingsStore final : public SettingsStore {
 public:
  using ErrorSink = std::function<void(std::string_view message)>;

  // Keeps `<folder>/<name>` and, beside it, `<name>.prev`: the good file before the last
  // write. A file that cannot be read is moved aside to `<name>.bad-<n>` and the previous
  // good one is used. Failures to write go to `onError` and play goes on from memory.
  FileSettingsStore(std::filesystem::path folder, ErrorSink onError, std::string name = "settings");

  std::optional<std::int64_t> GetInt(std::string_view key) const override;
  std::optional<double> GetFloat(std::string_view key) const override;
  std::optional<std::string> GetString(std::string_view key) const override;
  void SetInt(std::string_view key, std::int64_t value) override;
  void SetFloat(std::string_view key, double value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool Has(std::string_view key) const override;
  void Delete(std::string_view key) override;
  void DeleteAll() override;

  // Whether the last write reached the disk.
  bool Saved() const { return saved_; }

  // A value of a type this build does not know, written by a newer one: kept as it was.
  struct Foreign {
    std::string type;
    std::string text;
    bool operator==(const Foreign&) const = default;
  };
  using Value = std::variant<std::int64_t, double, std::string, Foreign>;

 private:
  void Put(std::string_view key, Value value);
  void Load();
  void Save();
  void Report(std::string message);

  std::filesystem::path folder_;
  std::string name_;
  ErrorSink onError_;
  std::map<std::string, Value, std::less<>> values_;
  bool saved_ = true;
  std::string lastError_;
};

// The text of a settings file and back; Parse returns nullopt for a damaged or cut-off file.
std::string SerializeSettings(const std::map<std::string, FileSettingsStore::Value, std::less<>>& values);
std::optional<std::map<std::string, FileSettingsStore::Value, std::less<>>> ParseSettings(std::string_view text);

}  // namespace slip
