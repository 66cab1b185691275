#pragma once

#include "core/BrowserReleaseInfo.h"
#include "core/UpdateInfo.h"
#include "core/UpdatePhase.h"

#include <cstdint>
#include <optional>
#include <string>

namespace core {

/// What the update checker publishes.
struct UpdateState {
    UpdatePhase phase = UpdatePhase::IDLE;
    /// Always none on the desktop.
    std::optional<UpdateInfo> info;
    /// Always 0 on the desktop.
    std::int64_t bytes = 0;
    /// The user message of the last failure.
    std::optional<std::string> error;
    /// True while an available update should be announced.
    bool notify = false;
    std::optional<std::string> notice;
    /// "ZOZ" or "GitHub".
    std::string preferredSource = "ZOZ";
    /// The release the last successful check found.
    std::optional<BrowserReleaseInfo> browserRelease;

    friend bool operator==(const UpdateState&, const UpdateState&) = default;

    [[nodiscard]] std::int32_t hashCode() const;

    /// "UpdateState(phase=…, info=…, bytes=…, error=…, notify=…, notice=…, preferredSource=…,
    /// browserRelease=…)", "null" for an absent field.
    [[nodiscard]] std::string toString() const;
};

} // namespace core
