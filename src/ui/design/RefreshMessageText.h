#pragma once

#include <string_view>

namespace design {

/// The action of a failed refresh: "核对配置" when the failure names a setting (the nickname,
/// the token, the queried player, the credential), "重试" otherwise. Case-sensitive.
[[nodiscard]] std::string_view refreshActionLabel(std::string_view message);

/// The part of a refresh message that its banner shows: everything before the first
/// full-width comma "，", or the whole message without one.
[[nodiscard]] std::string_view refreshMessageText(std::string_view message);

} // namespace design
