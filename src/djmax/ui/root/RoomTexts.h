#pragma once

#include <string>
#include <string_view>

namespace djmax {
struct AppData;
}

namespace djmax::ui::texts {

/// Whose records the room shows: the demo note, the player's nickname, or the way to set one.
[[nodiscard]] std::string playerLine(const AppData& data);

/// How many songs the catalog holds, or that it is still loading.
[[nodiscard]] std::string catalogLine(const AppData& data);

/// The parts of a home refresh that the room runs itself, as its problems name them.
inline constexpr std::string_view kHomeContentPart = "首页内容";
inline constexpr std::string_view kPublicChecksPart = "公共检查";

} // namespace djmax::ui::texts
