#pragma once

#include <string_view>

namespace core {

/// Where the update checker stands, in this fixed order. The last three belong to builds that
/// download packages themselves; the desktop checker never enters them.
enum class UpdatePhase {
    IDLE,
    CHECKING,
    LATEST,
    AVAILABLE,
    DOWNLOADING,
    VERIFYING,
    READY,
};

/// The member's name as written above ("AVAILABLE").
[[nodiscard]] std::string_view updatePhaseName(UpdatePhase phase) noexcept;

} // namespace core
