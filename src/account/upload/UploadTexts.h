#pragma once

#include "account/upload/EventUploadProgress.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

namespace account::upload {

/// The one sentence a failed upload run shows: where it stopped (the last progress), why (the
/// failure's text, or a fixed one for file and unexpected failures, addresses left out), and
/// whether the submit may have reached the service anyway, in which case it asks to retry the
/// same record rather than make a new one. No failure reads as an unexpected one; a PhotoRefused
/// reads as its own text alone.
[[nodiscard]] std::string uploadFailureText(
    const std::optional<EventUploadProgress>& progress, const std::exception_ptr& failure);

/// A byte count as the progress view shows it: "%.0f KB" below 1 MiB, "%.2f MB" from there.
[[nodiscard]] std::string uploadSizeText(std::int64_t bytes);

} // namespace account::upload
