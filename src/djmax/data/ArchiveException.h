#pragma once

#include "core/Failure.h"

#include <string>

namespace djmax {

/// A failure of the archive service, or of a record refresh, whose message is the sentence the
/// screens show unchanged. It carries no status, code or cause; its kind tells the one case that
/// callers handle apart.
class ArchiveException : public core::Failure {
public:
    enum class Kind {
        Failed,
        /// The service has no data of this kind for the player (no DJ CLASS, no tier yet).
        NoData,
    };

    explicit ArchiveException(const std::string& message, Kind kind = Kind::Failed)
        : Failure(message)
        , kind_(kind)
    {
    }

    [[nodiscard]] Kind kind() const { return kind_; }

private:
    Kind kind_;
};

} // namespace djmax
