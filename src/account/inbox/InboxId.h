#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace account::inbox {

/// A site message's id: exactly 36 characters, each a hexadecimal digit of either case or "-".
/// Held inline, so the long lists of the sync state copy without allocating.
class InboxId {
public:
    static constexpr std::size_t LENGTH = 36;

    /// The id of `text`, or none when it is not of that form.
    [[nodiscard]] static std::optional<InboxId> of(std::string_view text) noexcept;
    /// The id of `text`; InvalidArgument("Failed requirement.") when it is not of that form.
    [[nodiscard]] static InboxId require(std::string_view text);

    [[nodiscard]] std::string_view view() const noexcept { return { chars_.data(), LENGTH }; }
    [[nodiscard]] std::string str() const { return std::string(view()); }

    [[nodiscard]] friend bool operator==(const InboxId& a, const InboxId& b) noexcept = default;

private:
    InboxId() = default;

    std::array<char, LENGTH> chars_ {};
};

/// The keyed hash of an id, for tables of ids that come from the service.
[[nodiscard]] std::size_t hashOf(const InboxId& id) noexcept;

} // namespace account::inbox
