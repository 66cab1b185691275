#pragma once

#include <string_view>

namespace core {

/// Whether the app may hand `url` to the desktop to open: a well-formed absolute address whose
/// scheme is https or http (with a host) or mailto (with an address). Every other scheme, an app
/// scheme or a local file included, stays inside.
[[nodiscard]] bool isOpenableLink(std::string_view url);

} // namespace core
