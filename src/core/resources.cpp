/*
 * Loads the texts and hints of all languages at construction and then answers lookups from memory.
 * Localize turns the device's language tag into an index, and the lookups without a language
 * argument use that index. Problems while loading are logged and leave gaps; a gap shows up later
 * as a text that displays its own key.
 */
#include "core/resources.h"

#include <toml++/toml.h>
#include <cctype>
#include <cstdio>

#include "core/runtime.h"

namespace slip {

int ResourcesManager::LanguageNoOf(std::string_view tag) {
  std::string t;
  // Lower case and hyphens throughout, so "zh_TW" and "zh-tw" meet the same tests below. The cast
  // matters because tolower is undefined for a negative char.
  for (char c : tag) t += static_cast<char>(c == '_' ? '-' : std::tolower(static_cast<unsigned char>(c)));
  auto starts = [&](std::string_view p) { return t.rfind(p, 0) == 0; };
  if (t == "ja" || starts("ja-")) return 0;
  if (t == "ko" || starts("ko-")) return 4;
  if (starts("zh-")) {
    if (t.find("hant") != std::string::npos || t.find("-tw") != std::string::npos ||
        t.find("-hk") != std::string::npos || t.find("-mo") != std::string::npos)
      return 3;
    if (t.find("hans") != std::string::npos || t.find("-cn") != std::string::npos || t.find("-sg") != std::string::npos)
      return 2;
  }
  return 1;  // English, and every language the game doesn't speak
}

const char* ResourcesManager::FolderOf(int n) {
  static const char* folders[] = {"ja", "en", "zh-Hans", "zh-Hant", "ko"};
  // A number outside 0 to 4 falls back to the English folder.
  return folders[(n >= 0 && n < kLanguages) ? n : 1];
}

std::string ResourcesManager::FontOf(int n) {
  if (n == 2 || n == 3) return "Slipaway CJK";
  if (n == 4) return "Slipaway Hangul";
  return "Slipaway Round";
}

ResourcesManager::ResourcesManager(Runtime& rt) : rt_(rt), texts_(kLanguages), hints_(kLanguages) {
  for (int l = 0; l < kLanguages; ++l) {
    for (const char* file : {"frame", "ads", "shell"}) {
      std::string path = std::string("text/") + FolderOf(l) + "/" + file + ".toml";
      auto text = rt.device.ReadAsset(path);
      if (!text) {
        rt.Error("missing text file assets/" + path);
        continue;
      }
      try {
        toml::table t = toml::parse(*text, "assets/" + path);
        // Only string values at the top level are kept; tables and numbers are passed over. The
        // three files share one map, so a key repeated in a later file replaces the earlier text.
        for (auto& [k, v] : t)
          if (auto s = v.value<std::string>()) texts_[l][std::string(k.str())] = *s;
      } catch (const toml::parse_error& e) {
        // A syntax error costs the keys of this one file; the loop goes on with the next.
        rt.Error("assets/" + path + ":" + std::to_string(e.source().begin.line) + ": " + std::string(e.description()));
      }
    }
    std::string hints = std::string("text/") + FolderOf(l) + "/hints.txt";
    if (auto h = rt.device.ReadAsset(hints))
      hints_[l] = std::move(*h);
    else
      rt.Error("missing hint texts assets/" + hints);
  }
}

void ResourcesManager::Localize(std::string_view deviceLanguage) { languageNo = LanguageNoOf(deviceLanguage); }

std::optional<std::string> ResourcesManager::FindText(int l, std::string_view key) const {
  // The player's language number is a public field, so the range is checked here before it is used
  // as an index.
  if (l < 0 || l >= kLanguages) return std::nullopt;
  auto it = texts_[l].find(key);
  if (it == texts_[l].end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> ResourcesManager::FindText(std::string_view key) const { return FindText(languageNo, key); }

std::string ResourcesManager::Text(std::string_view key) const {
  if (auto s = FindText(key)) return *s;
  rt_.Error("no text '" + std::string(key) + "' in " + FolderOf(languageNo));
  return std::string(key);
}

namespace {
std::string Numbered(const char* prefix, int n) {
  char buf[32];
  // At least two digits: 7 gives "results/clear-07" and 12 gives "results/clear-12".
  std::snprintf(buf, sizeof buf, "%s%02d", prefix, n);
  return buf;
}
}  // namespace

std::string ResourcesManager::StageClear(int resultNo) { return Numbered("results/clear-", resultNo); }
std::string ResourcesManager::StageOut(int resultNo) { return Numbered("results/out-", resultNo); }

std::string ResourcesManager::ItemPicture(std::string_view itemName) {
  std::string s = "items/";
  for (char c : itemName) s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace slip
