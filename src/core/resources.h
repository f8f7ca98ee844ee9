// Everything the player reads or sees that differs by language, and the pictures chosen by
// number. The language is decided once, from the device, when the game starts.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace slip {

class Runtime;

class ResourcesManager {
 public:
  // 0 Japanese, 1 English, 2 Simplified Chinese, 3 Traditional Chinese, 4 Korean.
  static int LanguageNoOf(std::string_view tag);
  static const char* FolderOf(int languageNo);  // "ja", "en", "zh-Hans", "zh-Hant", "ko"
  static constexpr int kLanguages = 5;

  // Reads every language's texts; a language without its file is an error.
  explicit ResourcesManager(Runtime& rt);
  void Localize(std::string_view deviceLanguage);
  int languageNo = 1;

  // A text of the player's language by key; a missing key is logged and shows the key.
  std::string Text(std::string_view key) const;
  std::optional<std::string> FindText(std::string_view key) const;
  std::optional<std::string> FindText(int languageNo, std::string_view key) const;
  const std::map<std::string, std::string, std::less<>>& Texts(int languageNo) const { return texts_[languageNo]; }

  // The font family of a language, and of the player's.
  static std::string FontOf(int languageNo);
  std::string Font() const { return FontOf(languageNo); }

  // The hint and answer lines of a language, as written (see frame/hint_manager.h).
  const std::string& HintDatabase(int languageNo) const { return hints_[languageNo]; }
  const std::string& HintDatabase() const { return hints_[languageNo]; }

  static std::string StageClear(int resultNo);  // the clear picture of a result number
  static std::string StageOut(int resultNo);
  static std::string ItemPicture(std::string_view itemName);

 private:
  Runtime& rt_;
  std::vector<std::map<std::string, std::string, std::less<>>> texts_;
  std::vector<std::string> hints_;
};

}  // namespace slip
