#pragma once

#include <span>
#include <string>
#include <string_view>

namespace djmax::ui {

struct RoomNavigation;

/// The room's routes and where back leaves each of them for.
namespace routes {

/// Every route the room knows, "home" first.
[[nodiscard]] std::span<const std::string_view> all();

/// Whether `route` is one of them.
[[nodiscard]] bool known(std::string_view route);

/// The route back leads to from `at`: "detail" returns to its origin, "steam-passes" to where it
/// was opened from, "steam-detail" to "steam", "help-detail" to "help", and everything else,
/// unknown routes included, to "home".
[[nodiscard]] std::string backTarget(const RoomNavigation& at);

/// The routes that keep a list of their own; every other route shares one list.
[[nodiscard]] bool ownsList(std::string_view route);

} // namespace routes
} // namespace djmax::ui
