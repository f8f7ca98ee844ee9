#include "hosts/web/locale.h"

#include <cctype>

#include "hosts/common/system_paths.h"

namespace slip {

std::string CountryOfTag(std::string_view tag) {
  auto alpha = [](std::string_view s) {
    for (char c : s)
      if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    return true;
  };
  auto digits = [](std::string_view s) {
    for (char c : s)
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
  };
  // language [-script] [-region] ...: the region is the first later subtag of two letters or
  // three digits; a single letter starts extensions, after which nothing is a region.
  std::size_t at = tag.find_first_of("-_");
  while (at != std::string_view::npos) {
    std::size_t end = tag.find_first_of("-_", at + 1);
    std::string_view part = tag.substr(at + 1, end == std::string_view::npos ? std::string_view::npos : end - at - 1);
    if (part.size() == 1) break;
    if ((part.size() == 2 && alpha(part)) || (part.size() == 3 && digits(part))) {
      std::string out(part);
      for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      return out;
    }
    at = end;
  }
  return "";
}

std::string RegionOfTags(std::string_view tags) {
  for (std::size_t at = 0; at <= tags.size();) {
    std::size_t end = tags.find(',', at);
    if (end == std::string_view::npos) end = tags.size();
    std::string country = CountryOfTag(tags.substr(at, end - at));
    if (!country.empty()) return IsEuropeanCountry(country) ? "eu" : "other";
    at = end + 1;
  }
  return "other";
}

}  // namespace slip
