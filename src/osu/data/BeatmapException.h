#pragma once

#include "core/Failure.h"

namespace osu {

/// A finished, user-facing sentence about a beatmap file or download; shown unchanged.
class BeatmapException : public core::Failure {
public:
    explicit BeatmapException(const std::string& message)
        : core::Failure(message)
    {
    }
};

} // namespace osu
