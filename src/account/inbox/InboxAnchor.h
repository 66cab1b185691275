#pragma once

#include <cstdint>
#include <string>

namespace account::inbox {

/// Where a conversation's chat was last scrolled to: the message at the reader's edge, its scroll
/// offset and how many messages the chat had open.
struct InboxAnchor {
    std::string id;
    std::int32_t offset = 0;
    std::int32_t limit = 40;

    /// The anchor as the session stores it: offset at least 0, limit at least 40.
    [[nodiscard]] InboxAnchor clamped() const;
    [[nodiscard]] std::string toString() const;
    [[nodiscard]] friend bool operator==(const InboxAnchor&, const InboxAnchor&) = default;
};

} // namespace account::inbox
