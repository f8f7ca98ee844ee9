/*
 * Combines the answers of the bound adapters and turns stored ad revenue into completion reports.
 * A revenue amount is added to one stored total; completing a stage through the façade sends the
 * completion to the adapters, then the total as a design event, then the attribution events.
 * Nothing here resets the total, so later stages report a growing sum.
 */
#include "services/analytics/analytics.h"

#include <cstdio>

#include "core/runtime.h"

namespace slip {

std::optional<std::string> AnalyticsManager::GetRemoteConfigsValueAsString(const std::string& key,
                                                                           const std::optional<std::string>& fallback) {
  std::optional<std::string> out;
  for (auto* a : adapters_) out = a->GetRemoteConfigsValueAsString(key, fallback);
  return out;
}

bool AnalyticsManager::IsRemoteConfigsReady() {
  bool out = false;
  for (auto* a : adapters_) out = a->IsRemoteConfigsReady();
  return out;
}

std::optional<std::string> AnalyticsManager::GetRemoteConfigsContentAsString() {
  std::optional<std::string> out;
  for (auto* a : adapters_) out = a->GetRemoteConfigsContentAsString();
  return out;
}

void RevenueTracker::SaveRevenue(double revenue) {
  // Amounts of 0 and -1 leave the store untouched, without even a write.
  if (revenue == 0 || revenue == -1) return;
  double total = rt_.settings.GetFloat(kRevenueKey).value_or(0);
  rt_.settings.SetFloat(kRevenueKey, static_cast<float>(total + revenue));
}

// A total of 0.5 ends in ":0.50" and exactly 3.0 in ":3.00"; 3.01 falls into the single ":Over_3$"
// name.
std::string RevenueTracker::EventName(const std::string& stageName, double total) {
  if (total > 3.0) return "TrackRevenue:" + stageName + ":Over_3$";
  // snprintf follows the C locale here, which the game never changes: always a full stop.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", total);
  return "TrackRevenue:" + stageName + ":" + buf;
}

void RevenueTracker::SendRevenue(const std::string& stageName) {
  double total = rt_.settings.GetFloat(kRevenueKey).value_or(0);
  analytics_.DesignEvent(EventName(stageName, total));
  if (attribution) attribution->TrackEvent("StageClear_" + stageName);
}

std::optional<std::string> AnalyticsManagerAdapter::StageToken(const std::string& stageName) const {
  auto it = stageTokens.find(stageName);
  if (it == stageTokens.end()) return std::nullopt;
  return it->second;
}

void AnalyticsManagerAdapter::CompleteEvent(const std::string& name) {
  m_.CompleteEvent(name);
  revenue_.SendRevenue(name);
  // Both conditions are needed: a stage without a token and an unset sink each send nothing.
  if (auto token = StageToken(name); token && tokens) tokens->TrackToken(*token);
}

}  // namespace slip
