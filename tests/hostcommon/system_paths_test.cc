/*
 * Checks how POSIX locale names and environment variables become a language tag and a country, and
 * which countries count as European. Chinese gets a script that depends on its country, while `C`,
 * `POSIX` and malformed names give nothing. The system language comes from the first usable name,
 * or falls back to "en".
 */
#include "hosts/common/system_paths.h"

#include <gtest/gtest.h>

namespace slip {
namespace {

TEST(LocaleFromPosixName, GivesTheLanguageTagAndCountry) {
  struct Case {
    const char* posix;
    const char* language;
    const char* country;
  };
  const Case cases[] = {
      {"ja_JP.UTF-8", "ja-JP", "JP"},
      {"en_GB.UTF-8@euro", "en-GB", "GB"},
      {"en", "en", ""},
      {"zh_TW.UTF-8", "zh-Hant-TW", "TW"},
      {"zh_HK", "zh-Hant-HK", "HK"},
      {"zh_CN.GB18030", "zh-Hans-CN", "CN"},
      {"zh_SG", "zh-Hans-SG", "SG"},
      {"zh", "zh-Hans", ""},
      {"ko_KR.eucKR", "ko-KR", "KR"},
      {"sr_RS@latin", "sr-Latn-RS", "RS"},
      {"de_AT", "de-AT", "AT"},
      {"C.UTF-8", "", ""},
      {"POSIX", "", ""},
      {"", "", ""},
      {"12_34", "", ""},
  };
  for (const auto& c : cases) {
    Locale locale = LocaleFromPosixName(c.posix);
    EXPECT_EQ(locale.language, c.language) << c.posix;
    EXPECT_EQ(locale.country, c.country) << c.posix;
  }
}

TEST(SystemLocale, TakesTheFirstVariableThatNamesALocale) {
  ::setenv("LANGUAGE", ":C", 1);  // nothing usable here
  ::setenv("LC_ALL", "", 1);
  ::setenv("LC_MESSAGES", "zh_TW.UTF-8", 1);
  ::setenv("LANG", "en_US.UTF-8", 1);
  // The empty entry and `C` in LANGUAGE and the empty LC_ALL are passed over, so LC_MESSAGES
  // decides, ahead of LANG.
  EXPECT_EQ(SystemLanguage(), "zh-Hant-TW");
  ::setenv("LANGUAGE", "ko:ja", 1);
  EXPECT_EQ(SystemLanguage(), "ko");
  ::unsetenv("LANGUAGE");
  ::unsetenv("LC_MESSAGES");
  ::setenv("LANG", "C", 1);
  // With LC_ALL still empty and LANG set to C, no variable names a locale, so the default applies.
  EXPECT_EQ(SystemLanguage(), "en");
}

TEST(IsEuropeanCountry, KnowsTheEeaAndNothingElse) {
  EXPECT_TRUE(IsEuropeanCountry("DE"));
  EXPECT_TRUE(IsEuropeanCountry("no"));
  EXPECT_FALSE(IsEuropeanCountry("JP"));
  EXPECT_FALSE(IsEuropeanCountry("US"));
  EXPECT_FALSE(IsEuropeanCountry(""));
}

}  // namespace
}  // namespace slip
