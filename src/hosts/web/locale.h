// What the browser's language list tells of the player's country.
#pragma once

#include <string>
#include <string_view>

namespace slip {

// The region subtag of a BCP 47 tag, upper case: "en-GB" is GB, "zh-Hant-TW" is TW,
// "es-419" is 419; empty when the tag names none ("de", "sr-Latn").
std::string CountryOfTag(std::string_view tag);

// "eu" when the first of these comma-separated tags that names a country names one where the
// European privacy rules apply, else "other".
std::string RegionOfTags(std::string_view tags);

}  // namespace slip
