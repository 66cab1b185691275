#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core::json {
class Value;
}

namespace account {

/// The switches the account service sets per account, in their declared order.
inline constexpr std::array<std::string_view, 7> CAPABILITY_KEYS {
    "game.djmax",
    "game.osu",
    "events.participate",
    "cloud.backup",
    "community.use",
    "community.post",
    "lobby.use",
};

/// The one key a reply may leave out; it then reads as on.
inline constexpr std::string_view OPTIONAL_CAPABILITY = "lobby.use";

/// Capability switches by key, in the order of CAPABILITY_KEYS.
using CapabilityPolicy = std::vector<std::pair<std::string, bool>>;

[[nodiscard]] bool isCapabilityKey(std::string_view key) noexcept;

/// The seven switches of a "capabilities" object. Each key but "lobby.use" must be present as a
/// primitive reading "true" or "false" in any letter case (a JSON boolean or a string); so must
/// "lobby.use" when present, null included. Else InvalidArgument("Failed requirement."), or a
/// JsonError for an object or array in "lobby.use". Other members are ignored.
[[nodiscard]] CapabilityPolicy parsePolicy(const core::json::Value& capabilities);

/// The form the capability cache keeps of `policy`: one compact object of its switches as JSON
/// booleans, in its order, at most 148 bytes. parsePolicy reads it back, as it reads the
/// service's whole "capabilities" object that earlier versions kept there.
[[nodiscard]] std::string storedPolicyText(const CapabilityPolicy& policy);

} // namespace account
