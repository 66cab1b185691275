#pragma once

#include "core/Failure.h"

namespace osu::engine {

/// A failed analysis; its message is written for the user.
class AnalysisException : public core::Failure {
public:
    explicit AnalysisException(const std::string& message)
        : core::Failure(message)
    {
    }
};

} // namespace osu::engine
