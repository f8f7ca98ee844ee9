// Line breaking, done once here so that every host breaks the same way: no line starts with
// closing punctuation or a small kana, Japanese and Chinese break between characters, Korean and
// the Latin languages at spaces.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace slip {

using MeasureLine = std::function<float(std::string_view)>;

// Breaks `text` into lines no wider than `width` (0: only at explicit line ends). `rules` is
// the language ("ja", "zh-Hans", "zh-Hant", "ko", anything else Latin). A single unit wider
// than the box stands on a line of its own.
std::vector<std::string> BreakLines(std::string_view text, float width, const MeasureLine& measure,
                                    std::string_view rules);

// A rough width without a font: a full-width character is `size` wide, others half of it.
float EstimateWidth(std::string_view text, float size);

std::vector<char32_t> DecodeUtf8(std::string_view s);
std::string EncodeUtf8(const std::vector<char32_t>& cps);

}  // namespace slip
