#pragma once

#include "core/Failure.h"

#include <optional>
#include <string>
#include <utility>

namespace djmax {

/// A preference file that could not be read or parsed. When it was moved aside, `keptAs` is the path
/// it now has; the store then goes on from the defaults.
class PreferenceFileError : public core::Failure {
public:
    explicit PreferenceFileError(const std::string& message, std::optional<std::string> keptAs = std::nullopt)
        : Failure(message)
        , keptAs_(std::move(keptAs))
    {
    }

    [[nodiscard]] const std::optional<std::string>& keptAs() const { return keptAs_; }

private:
    std::optional<std::string> keptAs_;
};

} // namespace djmax
