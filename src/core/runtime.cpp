/*
 * Wraps the host's services for the game: stored integers are narrowed to int on reading, writes
 * are traced once they are made, and random numbers come from one generator seeded by the device.
 */
#include "core/runtime.h"

#include <limits>

namespace slip {

Runtime::Runtime(SettingsStore& s, AudioOut& a, Device& d, Renderer* r,
                 std::function<void(std::string_view, std::string_view)> trace)
    : settings(s), audioOut(a), device(d), renderer(r), trace_(std::move(trace)), rng_(d.Seed()) {}

void Runtime::Trace(std::string_view kind, std::string_view text) const {
  if (trace_) trace_(kind, text);
}

// Both ends can come up, and lo must not be above hi.
int Runtime::Random(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

int Runtime::GetInt(std::string_view key, int fallback) const {
  auto v = settings.GetInt(key);
  if (!v) return fallback;
  // The store holds 64 bits, so a value too big for int is clamped rather than wrapped: 3000000000
  // reads as 2147483647.
  if (*v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (*v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(*v);
}

void Runtime::SetInt(std::string_view key, int value) {
  settings.SetInt(key, value);
  Trace("store", std::string(key) + " " + std::to_string(value));
}

void Runtime::SetString(std::string_view key, std::string_view value) {
  settings.SetString(key, value);
  Trace("store", std::string(key) + " " + std::string(value));
}

}  // namespace slip
