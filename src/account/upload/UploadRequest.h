#pragma once

#include "core/json/Value.h"

#include <functional>
#include <optional>
#include <string>

namespace account::upload {

/// Sends one request to the account service as the signed-in participant and returns the parsed
/// answer; failures arrive as AccountError, and a cancellation passes through. The events screen
/// hands its own request helper (AccountService::request with the screen's user). Worker thread.
using UploadRequest = std::function<core::json::Value(
    const std::string& path, const std::string& method, const std::optional<core::json::Value>& body)>;

} // namespace account::upload
