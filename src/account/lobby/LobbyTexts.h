#pragma once

#include "core/json/Value.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace account::lobby {

// The lobby's own texts and the labels every lobby page draws from a room.

inline constexpr std::string_view kUnreachable = "暂时无法连接大厅，请稍后重试";
inline constexpr std::string_view kListNotRefreshed = "操作已完成，列表暂未刷新，请下拉刷新";
inline constexpr std::string_view kInvalidForm = "请填写标题、游戏房名和有效名额";
/// The mode choice that leaves the mode open, and the game server that is not a private one.
inline constexpr std::string_view kAnyMode = "不限";
inline constexpr std::string_view kOfficialServer = "官方";

/// The room's "expires" (seconds since 1970) as "MM-dd HH:mm" in Asia/Shanghai; a missing, null or
/// fractional value (or an object) counts as 0, which reads "01-01 08:00".
[[nodiscard]] std::string expiryText(const core::json::Value& room);
/// "DJMAX" for "djmax", "osu!" for any other game.
[[nodiscard]] std::string_view gameLabel(std::string_view game);
/// "不限模式" for "any", "catch" for "fruits", the id itself otherwise.
[[nodiscard]] std::string modeLabel(std::string_view mode);
/// The slots field's label: "约玩名额 2–<largest>（包含房主）".
[[nodiscard]] std::string slotsLabel(std::int32_t largest);

} // namespace account::lobby
