// Where a desktop host keeps its data, and what the system's locale says.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace slip {

// $XDG_DATA_HOME/slipaway, else ~/.local/share/slipaway; created if missing.
std::filesystem::path DataFolder();

// $XDG_CACHE_HOME/slipaway, else ~/.cache/slipaway, else one under the temp folder; created.
std::filesystem::path CacheFolder();

struct Locale {
  std::string language;  // a BCP 47 tag: "ja-JP", "zh-Hant-TW", "en"; "en" when unknown
  std::string country;   // ISO 3166 code from the locale, upper case, or empty
};

// A POSIX locale name ("zh_TW.UTF-8", "sr_RS@latin", "pt") as a BCP 47 language and country.
// "C", "POSIX" and empty names give an empty language.
Locale LocaleFromPosixName(std::string_view name);

// The first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that names a real locale.
Locale SystemLocale();
inline std::string SystemLanguage() { return SystemLocale().language; }

// The countries where the European privacy rules apply (the EU and the rest of the EEA).
bool IsEuropeanCountry(std::string_view country);

}  // namespace slip
