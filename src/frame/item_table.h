// The frame's items, by name, in the order that numbers their pictures.
#pragma once

#include <optional>
#include <string_view>

namespace slip {

inline constexpr int kItemCount = 196;
// The item's number, or nullopt for a name that no stage hands out.
std::optional<int> ItemNumber(std::string_view name);
std::string_view ItemName(int number);

}  // namespace slip
