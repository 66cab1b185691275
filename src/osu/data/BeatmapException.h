#pragma once

#include "core/Failure.h"

namespace osu {

/// A finished, user-facing sentence about a beatmap file or download; shown unchanged.
class BeatmapException : public core::Failure {
public:
    /// `lasting`: the failure is in what the map is (its mode, its format, its size), so reading
    /// it again cannot end otherwise.
    explicit BeatmapException(const std::string& message, bool lasting = false)
        : core::Failure(message)
        , lasting_(lasting)
    {
    }

    [[nodiscard]] bool lasting() const { return lasting_; }

private:
    bool lasting_;
};

} // namespace osu
