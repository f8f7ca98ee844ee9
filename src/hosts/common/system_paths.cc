/*
 * Finds the per-user folders and the system locale from the environment, and tells whether a
 * country belongs to the European Economic Area. Both folder functions go through XdgFolder, which
 * also tries to create the folder it returns. SystemLocale hands one candidate name after another
 * to LocaleFromPosixName, where an empty language means that the name gave nothing usable and the
 * search goes on.
 */
#include "hosts/common/system_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <system_error>

namespace slip {
namespace {

namespace fs = std::filesystem;

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// An empty path means that neither HOME nor the password entry named a folder. XdgFolder then
// turns to the temp folder, since joining the fallback to an empty path would give a relative one.
fs::path Home() {
  std::string home = Env("HOME");
  if (!home.empty()) return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return {};
}

// An XDG base folder (only absolute paths count), else the fallback under home.
fs::path XdgFolder(const char* variable, const char* fallbackUnderHome) {
  fs::path base = Env(variable);
  if (base.empty() || !base.is_absolute()) {
    fs::path home = Home();
    base = home.empty() ? fs::temp_directory_path() : home / fallbackUnderHome;
  }
  fs::path folder = base / "slipaway";
  std::error_code ec;
  fs::create_directories(folder, ec);
  return folder;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string Upper(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return out;
}

}  // namespace

fs::path DataFolder() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }

fs::path CacheFolder() { return XdgFolder("XDG_CACHE_HOME", ".cache"); }

// The name sr_RS.UTF-8@latin loses its modifier, then its codeset, and splits into sr and RS,
// giving the language sr-Latn-RS and the country RS. The modifier is taken first because the cut
// at the dot would drop it.
Locale LocaleFromPosixName(std::string_view name) {
  // language[_territory][.codeset][@modifier]
  std::string_view modifier;
  if (auto at = name.find('@'); at != std::string_view::npos) {
    modifier = name.substr(at + 1);
    name = name.substr(0, at);
  }
  if (auto dot = name.find('.'); dot != std::string_view::npos) name = name.substr(0, dot);
  // The codeset is already gone here, so C.UTF-8 is caught as well.
  if (name.empty() || name == "C" || name == "POSIX") return {};
  std::string_view language = name;
  std::string_view territory;
  if (auto sep = name.find_first_of("_-"); sep != std::string_view::npos) {
    language = name.substr(0, sep);
    territory = name.substr(sep + 1);
  }
  if (language.size() < 2 || language.size() > 3 ||
      !std::all_of(language.begin(), language.end(), [](unsigned char c) { return std::isalpha(c); }))
    return {};

  Locale out;
  out.language = Lower(language);
  // Only a two-character territory counts as a country. That of zh_Hant does not, but it still
  // picks the script below.
  out.country = territory.size() == 2 ? Upper(territory) : "";
  std::string script;
  std::string mod = Lower(modifier);
  if (mod == "latin") script = "Latn";
  if (mod == "cyrillic") script = "Cyrl";
  if (out.language == "zh") {
    // Chinese is told apart by its script; the places that write it traditionally.
    bool traditional = out.country == "TW" || out.country == "HK" || out.country == "MO" || mod == "hant" ||
                       Lower(territory) == "hant";
    script = traditional ? "Hant" : "Hans";
  }
  if (!script.empty()) out.language += "-" + script;
  if (!out.country.empty()) out.language += "-" + out.country;
  return out;
}

Locale SystemLocale() {
  // LANGUAGE is a list of preferences separated by colons; the others name one locale.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string value = Env(variable);
    std::size_t start = 0;
    while (start <= value.size()) {
      // In C:de the first piece is C, which gives nothing. start moves to 2, find returns npos,
      // and min turns that into the size, 4, so de is tried next.
      std::size_t end = std::min(value.find(':', start), value.size());
      Locale locale = LocaleFromPosixName(std::string_view(value).substr(start, end - start));
      if (!locale.language.empty()) return locale;
      start = end + 1;
    }
  }
  return {"en", ""};
}

bool IsEuropeanCountry(std::string_view country) {
  // Keep the written size equal to the number of entries: with fewer, the rest would be empty
  // views, and an empty country would then match.
  static constexpr std::array<std::string_view, 30> kCountries = {
      "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE",
      "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE",  // the EU
      "IS", "LI", "NO",                                                              // the rest of the EEA
  };
  std::string code = Upper(country);
  return std::find(kCountries.begin(), kCountries.end(), code) != kCountries.end();
}

}  // namespace slip
