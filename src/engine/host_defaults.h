// Stand-ins for a host that has no store, no sound or no device of its own: the replay tool
// without a data folder, and the tests.
#pragma once

#include <map>
#include <variant>

#include "engine/host.h"

namespace slip {

class MemorySettingsStore final : public SettingsStore {
 public:
  std::optional<std::int64_t> GetInt(std::string_view key) const override;
  std::optional<double> GetFloat(std::string_view key) const override;
  std::optional<std::string> GetString(std::string_view key) const override;
  void SetInt(std::string_view key, std::int64_t value) override { values_[std::string(key)] = value; }
  void SetFloat(std::string_view key, double value) override { values_[std::string(key)] = value; }
  void SetString(std::string_view key, std::string_view value) override {
    values_[std::string(key)] = std::string(value);
  }
  bool Has(std::string_view key) const override { return values_.find(key) != values_.end(); }
  void Delete(std::string_view key) override {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
  }
  void DeleteAll() override { values_.clear(); }

 private:
  std::map<std::string, std::variant<std::int64_t, double, std::string>, std::less<>> values_;
};

class SilentAudio final : public AudioOut {
 public:
  void PlayMusic(std::string_view) override {}
  void StopMusic() override {}
  void SetMusicVolume(float) override {}
  void PlayEffect(std::string_view) override {}
  void SetPaused(bool) override {}
};

}  // namespace slip
