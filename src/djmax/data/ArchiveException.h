#pragma once

#include "core/Failure.h"

#include <string>

namespace djmax {

/// A failure of the archive service, or of a record refresh, whose message is the sentence the
/// screens show unchanged. It carries no status, code or cause.
class ArchiveException : public core::Failure {
public:
    explicit ArchiveException(const std::string& message)
        : Failure(message)
    {
    }
};

} // namespace djmax
